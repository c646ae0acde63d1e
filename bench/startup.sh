#!/usr/bin/env bash
# Start-up against its floor: starts the game and a bare Qt window (a text label in the main window's font
# at the main window's size) in turns under a virtual display, ten pairs, and prints the median ratios of
# launch -> first mapped window, of resident memory 2 s after that, and of resident memory 2 s after the
# main window is mapped (for the bare window, its one window). Needs the build (./tools/setup.sh) and Xvfb: ./bench/startup.sh [pairs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
pairs=${1:-10}
cmake --build "$build" --target wendle-hangman map-timer bare-qt-window >/dev/null

source "$root/bench/scratch_display.sh"

printf '%-5s %9s %9s %9s %9s %11s %11s\n' pair game_ms bare_ms game_kB bare_kB game_main_kB bare_main_kB
results=()
for ((i = 1; i <= pairs; i++)); do
  read -r game_ms game_kb game_main_kb < <("$build/map-timer" "Wendle Hangman" "$build/wendle-hangman")
  read -r bare_ms bare_kb bare_main_kb < <("$build/map-timer" "Wendle Hangman" "$build/bare-qt-window")
  printf '%-5s %9s %9s %9s %9s %11s %11s\n' "$i" "$game_ms" "$bare_ms" "$game_kb" "$bare_kb" "$game_main_kb" "$bare_main_kb"
  results+=("$game_ms $bare_ms $game_kb $bare_kb $game_main_kb $bare_main_kb")
done
printf '%s\n' "${results[@]}" | python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin if line.strip()]
time = statistics.median(r[0] / r[1] for r in rows)
memory = statistics.median(r[2] / r[3] for r in rows)
main = statistics.median(r[4] / r[5] for r in rows)
print(f"median ratio, launch -> first mapped window:             {time:.2f}")
print(f"median ratio, resident memory 2 s later:                 {memory:.2f}")
print(f"median ratio, resident memory 2 s after the main window: {main:.2f}")
'
