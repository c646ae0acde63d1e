#!/usr/bin/env bash
# A worksheet of the longest list a list file holds (32,767 words with full definitions) through the
# tool, both kinds, against its floor: QPdfWriter painting as many pages of plain text, each entry once
# (bench/worksheet_floor.cpp). The tool and the floor run in turns, three rounds; prints the median times,
# the ratio, the peak resident memory (the most of any round, the floor's beside) and the pages. The
# pages are painted one at a time, so the memory stays that of a short list. With
# HANGMAN_BEFORE_BUILD=folder, another build's tool runs in the same rounds and its figures are printed
# beside. Needs the build and pdfinfo (poppler-utils):
# ./bench/worksheet.sh [rounds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
before="${HANGMAN_BEFORE_BUILD:-}"
rounds=${1:-3}
cmake --build "$build" --target hangman-words worksheet-floor >/dev/null
[ -z "$before" ] || cmake --build "$before" --target hangman-words >/dev/null
command -v pdfinfo >/dev/null || { echo "worksheet.sh: pdfinfo is missing (apt-get install poppler-utils)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk 'BEGIN { srand(1); for (i = 0; i < 32767; i++) { w = ""; n = 3 + int(rand() * 9);
       for (j = 0; j < n; j++) w = w sprintf("%c", 97 + int(rand() * 26));
       printf "%s\tA definition of %s that runs on for a while, long enough to fill the line and more.\n", w, w } }' \
  > "$scratch/words.txt"
"$build/hangman-words" import "$scratch/words.txt" "$scratch/BIG.DAT" >/dev/null
export QT_QPA_PLATFORM=offscreen
# Seconds and peak kB of one run.
timed() { /usr/bin/time -f "%e %M" -o "$scratch/time" "$@" >/dev/null 2>&1; cat "$scratch/time"; }
for kind in vocabulary puzzle; do
  key=""; [ "$kind" = puzzle ] && key=--key
  results=()
  for ((round = 0; round < rounds; round++)); do
    read -r new_s new_kb < <(timed "$build/hangman-words" worksheet --kind "$kind" --seed 7 "$scratch/BIG.DAT" "$scratch/new.pdf")
    pages=$(pdfinfo "$scratch/new.pdf" | sed -n 's/^Pages: *//p')
    read -r floor_s floor_kb < <(timed "$build/worksheet-floor" "$scratch/words.txt" "$pages" "$scratch/floor.pdf" $key)
    old_s=0 old_kb=0
    [ -z "$before" ] || read -r old_s old_kb < <(timed "$before/hangman-words" worksheet --kind "$kind" --seed 7 "$scratch/BIG.DAT" "$scratch/old.pdf")
    results+=("$new_s $floor_s $old_s $new_kb $pages $old_kb $floor_kb")
  done
  printf '%s\n' "${results[@]}" | python3 -c '
import statistics, sys
kind, before = sys.argv[1], sys.argv[2]
rows = [list(map(float, line.split())) for line in sys.stdin if line.strip()]
new, floor, old = (statistics.median(r[i] for r in rows) for i in range(3))
line = f"{kind:<10} {new:6.2f} s  floor {floor:5.2f} s  ratio {statistics.median(r[0] / r[1] for r in rows):4.2f} (goal 1.3)"
if before:
    line += f"  before {old:6.2f} s  ratio {statistics.median(r[2] / r[1] for r in rows):4.2f}"
line += f"  peak {int(max(r[3] for r in rows))} kB (floor {int(max(r[6] for r in rows))} kB"
if before:
    line += f", before {int(max(r[5] for r in rows))} kB"
print(line + f")  {int(rows[0][4])} pages")' "$kind" "$before"
done
