#!/usr/bin/env bash
# How often the title page's reveal wakes the program: runs the game under a virtual display and strace
# on a first run, and counts the sleeps of the window thread between the first and the last sleep of the
# reveal (the steps are its only sleeps before the main window). Prints the count, the span and the
# wakeups a second, the median of a few runs. Needs strace and Xvfb: ./bench/title_reveal.sh [runs]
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
  timeout -s KILL 4 strace -f -ttt -e trace=nanosleep,clock_nanosleep -o "trace.$i" "$build/wendle-hangman" \
    >/dev/null 2>&1 || true
done
python3 - "$runs" <<'EOF'
import statistics, sys
rows = []
for i in range(1, int(sys.argv[1]) + 1):
    lines = [l.split() for l in open(f"trace.{i}") if "nanosleep(" in l and "resumed" not in l]
    # The window thread is the one that sleeps most (helper processes Qt starts sleep once or twice).
    window = statistics.mode([l[0] for l in lines]) if lines else None
    times = [float(l[1]) for l in lines if l[0] == window]
    if len(times) < 2:
        rows.append((len(times), 0.0, 0.0))
        continue
    span = times[-1] - times[0]
    rows.append((len(times), span, (len(times) - 1) / span if span else 0.0))
for n, span, rate in rows:
    print(f"sleeps {n:5d}   span {span:5.2f} s   {rate:7.1f} wakeups a second")
print(f"median wakeups a second during the reveal: {statistics.median(r[2] for r in rows):.1f}")
EOF
