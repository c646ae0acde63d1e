#!/usr/bin/env bash
# Brings every catalogue in translations/ up to date with the texts marked in the sources (src, tools):
# new texts come in unfinished, texts gone from the sources go. Then translate the unfinished ones.
# A new language: tools/update-translations.sh xx (adds translations/hangman-xx.ts).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Qt 6's own lupdate: the one on PATH may be another Qt's (qtchooser's wrapper runs Qt 5's).
lupdate="$(qtpaths6 --query QT_HOST_BINS)/lupdate"
cd "$root"
for language in "$@"; do
  [ -e "translations/hangman-$language.ts" ] || \
    "$lupdate" -silent -locations none src tools -target-language "$language" -ts "translations/hangman-$language.ts"
done
languages=()
for ts in translations/hangman-*.ts; do
  [ "$ts" = translations/hangman-en.ts ] || languages+=("$ts")
done
"$lupdate" -silent -locations none -no-obsolete src tools -ts "${languages[@]}"
# English: the sources are the texts, so only their plural forms ("%n guesses left": "1 guess left").
"$lupdate" -silent -locations none -no-obsolete -pluralonly src tools -target-language en -ts translations/hangman-en.ts
