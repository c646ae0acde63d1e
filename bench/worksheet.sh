#!/usr/bin/env bash
# A worksheet of the longest list a list file holds (32,767 words with full definitions) through the
# tool, both kinds: prints the time, the peak resident memory and the pages. The pages are painted one
# at a time, so the memory stays that of a short list. Needs the build: ./bench/worksheet.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${HANGMAN_BUILD_DIR:-$root/build}"
cmake --build "$build" --target hangman-words >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk 'BEGIN { srand(1); for (i = 0; i < 32767; i++) { w = ""; n = 3 + int(rand() * 9);
       for (j = 0; j < n; j++) w = w sprintf("%c", 97 + int(rand() * 26));
       printf "%s\tA definition of %s that runs on for a while, long enough to fill the line and more.\n", w, w } }' \
  > "$scratch/words.txt"
"$build/hangman-words" import "$scratch/words.txt" "$scratch/BIG.DAT" >/dev/null
for kind in vocabulary puzzle; do
  /usr/bin/time -f "$kind: %e s, peak resident %M kB" "$build/hangman-words" worksheet --kind "$kind" \
    "$scratch/BIG.DAT" "$scratch/$kind.pdf" 2>&1 | grep -v XDG_RUNTIME_DIR
  command -v pdfinfo >/dev/null && pdfinfo "$scratch/$kind.pdf" | grep Pages
done
