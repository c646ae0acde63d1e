#!/usr/bin/env bash
# Every catalogue complete and current: no unfinished, obsolete or vanished entry, and lupdate run over the
# sources into a copy finds nothing new and nothing gone (a text marked for translation but not in a
# catalogue, or a catalogue's text the sources no longer have).
# check_catalogues.sh ROOT LUPDATE: Qt 6's lupdate as the build found it; the one on PATH may be another
# Qt's (qtchooser's wrapper runs Qt 5's).
set -euo pipefail
root=$1
lupdate=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
status=0
shopt -s nullglob
catalogues=("$root"/translations/hangman-*.ts)
if [ ${#catalogues[@]} -eq 0 ]; then
  echo "no catalogues in $root/translations"
  exit 1
fi
for ts in "${catalogues[@]}"; do
  name=$(basename "$ts")
  if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts"; then
    echo "$name: the entries above are not finished or no longer used"
    status=1
  fi
  cp "$ts" "$copy/$name"
done
# Our catalogues of Qt's own texts, for the languages Debian has none of: finished too.
for ts in "$root"/translations/qtbase-*.ts; do
  if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts"; then
    echo "$(basename "$ts"): the entries above are not finished"
    status=1
  fi
done
languages=()
for ts in "$copy"/hangman-*.ts; do
  [ "$(basename "$ts")" = hangman-en.ts ] || languages+=("$ts")
done
(cd "$root" && "$lupdate" -silent -locations none src tools -ts "${languages[@]}")
# English holds the plural forms alone (the sources are its texts).
if [ -e "$copy/hangman-en.ts" ]; then
  (cd "$root" && "$lupdate" -silent -locations none -pluralonly src tools -ts "$copy/hangman-en.ts")
fi
for ts in "${catalogues[@]}"; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$copy/$name"; then
    echo "$name: lupdate changes the catalogue; run tools/update-translations.sh and translate what it adds"
    status=1
  fi
done
exit $status
