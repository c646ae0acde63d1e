#!/usr/bin/env bash
# Brings every catalogue in translations/ up to date with the texts marked in the sources (src, tools):
# new texts come in unfinished, texts gone from the sources go. Then translate the unfinished ones.
# A new language: tools/update-translations.sh xx (adds translations/hangman-xx.ts).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Qt 6's own first: /usr/bin/lupdate may be qtchooser's, which knows only Qt 4 and 5.
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
cd "$root"
for language in "$@"; do
  [ -e "translations/hangman-$language.ts" ] || \
    "$lupdate" -silent -locations none src tools -target-language "$language" -ts "translations/hangman-$language.ts"
done
"$lupdate" -silent -locations none -no-obsolete src tools -ts translations/hangman-*.ts
