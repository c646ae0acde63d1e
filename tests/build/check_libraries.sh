#!/usr/bin/env bash
# The libraries each program is linked to, from its ELF NEEDED entries: the word list tool starts on Qt Core
# alone (Qt Gui comes with its worksheet program, libxml2 with its kvtml reader), and the game without Qt
# PrintSupport and Qt Multimedia, which only its print and sound modules bring (skipped without readelf). check_libraries.sh BUILD_DIR
set -u
build=$1
command -v readelf >/dev/null || { echo "skipped: readelf is missing (binutils)"; exit 77; }

# Program: the libraries it must not need | one it must, so that an unreadable list fails rather than passes.
declare -A never=(
  [hangman-words]="libQt6Gui libQt6Widgets libQt6PrintSupport libxml2|libQt6Core"
  [hangman-words-kvtml.so]="libQt6Gui|libxml2"
  [wendle-hangman]="libQt6PrintSupport libQt6Multimedia|libQt6Widgets"
  [hangman-words-worksheet]="libQt6Widgets libQt6PrintSupport|libQt6Gui"
  [wendle-hangman-print.so]="|libQt6PrintSupport"
  [wendle-hangman-sound.so]="libQt6Widgets|libQt6Multimedia"
)
status=0
for program in "${!never[@]}"; do
  needed=$(readelf -d "$build/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\.so.*\]/\1/p')
  [ -n "$needed" ] || { echo "$program: no NEEDED entries read"; status=1; continue; }
  forbidden=${never[$program]%|*} required=${never[$program]#*|}
  for library in $forbidden; do
    grep -qx "$library" <<<"$needed" && { echo "$program needs $library"; status=1; }
  done
  grep -qx "$required" <<<"$needed" || { echo "$program does not need $required:" $needed; status=1; }
done
[ $status -eq 0 ] && echo "the tool needs Qt Core alone, and the game no Qt PrintSupport nor Qt Multimedia"
exit $status
