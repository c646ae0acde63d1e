#!/usr/bin/env bash
# How often the title page's reveal wakes the program: runs the game under a virtual display and strace
# on a first run, and counts the times the window thread blocked (an event loop's poll or a sleep that
# lasted 1 ms or more) between the first and the last wait for a step of the reveal (the only waits of
# 80 to 100 ms before the main window). Prints the count, the span and the wakeups a second, the median
# of a few runs.
# Needs strace and Xvfb: ./bench/title_reveal.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
runs=${1:-3}
cmake --build "$build" --target wendle-hangman >/dev/null
for tool in strace Xvfb; do
  command -v "$tool" >/dev/null || { echo "title_reveal.sh: $tool is missing (apt-get install strace xvfb)" >&2; exit 1; }
done

source "$root/bench/scratch_display.sh"

for ((i = 1; i <= runs; i++)); do
  # The reveal starts about a second in and lasts 1.5 s.
  timeout -s KILL 4 strace -f -ttt -T -e trace=poll,ppoll,nanosleep,clock_nanosleep -o "trace.$i" "$build/wendle-hangman" \
    >/dev/null 2>&1 || true
done
python3 - "$runs" <<'EOF'
import re, statistics, sys

def waited_ms(call):
    # poll(fds, n, timeout ms); ppoll(fds, n, {tv_sec=S, tv_nsec=N}, ...); the sleeps' timespec alike.
    m = re.search(r"tv_sec=(\d+), tv_nsec=(\d+)", call)
    if m:
        return int(m.group(1)) * 1000 + int(m.group(2)) / 1e6
    m = re.match(r"poll\(.*, (-?\d+)\)", call)
    return int(m.group(1)) if m else None

rows = []
for i in range(1, int(sys.argv[1]) + 1):
    waits = []
    unfinished = {}  # a call another thread's output split: its duration comes with its resumption
    for line in open(f"trace.{i}"):
        parts = line.split(None, 2)
        if len(parts) < 3:
            continue
        lasted = re.search(r"<(\d+\.\d+)>\s*$", parts[2])
        if "resumed" in parts[2]:
            if parts[0] in unfinished and lasted:
                tid, t, ms = unfinished.pop(parts[0])
                waits.append((tid, t, ms, float(lasted.group(1))))
            continue
        if not re.match(r"(poll|ppoll|nanosleep|clock_nanosleep)\(", parts[2]):
            continue
        if "unfinished" in parts[2]:
            unfinished[parts[0]] = (parts[0], float(parts[1]), waited_ms(parts[2]))
            continue
        waits.append((parts[0], float(parts[1]), waited_ms(parts[2]), float(lasted.group(1)) if lasted else 0.0))
    # Before the reveal, the hold's ticks and the main window's start-up wait a second or more: a
    # wait of 80 to 100 ms is a step's (the old steps slept, the new ones poll).
    steps = [(tid, t) for tid, t, ms, _ in waits if ms is not None and 80 <= ms <= 100.5]
    window = steps[0][0] if steps else None
    steps = [t for tid, t in steps if tid == window]
    times = [t for tid, t, _, lasted in waits if tid == window and lasted >= 0.001]
    if len(steps) < 2:
        rows.append((0, 0.0, 0.0))
        continue
    inside = [t for t in times if steps[0] <= t <= steps[-1]]
    span = steps[-1] - steps[0]
    rows.append((len(inside), span, (len(inside) - 1) / span if span else 0.0))
for n, span, rate in rows:
    print(f"waits {n:5d}   span {span:5.2f} s   {rate:7.1f} wakeups a second")
print(f"median wakeups a second during the reveal: {statistics.median(r[2] for r in rows):.1f}")
EOF
