#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that every file is in place, that the desktop entry
# and the AppStream description pass their validators, that the manual pages read without warnings, and
# that the sample list installed is the one made from words.txt even after a game edited the build
# folder's copy. A validator or man that is missing is named and the test exits 77 (skipped) once
# everything else has passed: check_install.sh BUILD_DIR APP_ID "LANGUAGES" PRIVATE_DIR
set -euo pipefail
build=$1
id=$2
languages=$3
private=$4
source_list=$(dirname "$0")/../../resources/words.txt
prefix=$(mktemp -d)
played="$build/words.dat"
cp -p "$played" "$prefix.played"
trap 'cp -p "$prefix.played" "$played"; rm -rf "$prefix" "$prefix.played" "$prefix.fresh"' EXIT

# A game from the build folder deletes a word of its list (the save compacts it away).
printf 'only\tThe one word left.\n' > "$prefix.fresh"
rm -f "$played"
"$build/hangman-words" import "$prefix.fresh" "$played" >/dev/null
rm "$prefix.fresh"
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "$*"; status=1; }
missing=()
have() { command -v "$1" >/dev/null || { missing+=("$1"); return 1; }; }
for f in bin/wendle-hangman bin/hangman-words share/wendle-hangman/words.dat share/wendle-hangman/HANGMAN.HLP \
         share/wendle-hangman/words-de.dat share/wendle-hangman/words-fr.dat share/wendle-hangman/words-es.dat \
         share/wendle-hangman/words-it.dat share/wendle-hangman/words-nl.dat share/wendle-hangman/words-pt_BR.dat \
         share/wendle-hangman/words-sv.dat share/wendle-hangman/words-pl.dat share/wendle-hangman/words-ru.dat \
         share/wendle-hangman/words-el.dat \
         share/wendle-hangman/HANGMAN-de.HLP share/wendle-hangman/HANGMAN-fr.HLP share/wendle-hangman/HANGMAN-es.HLP \
         share/wendle-hangman/HANGMAN-it.HLP share/wendle-hangman/HANGMAN-nl.HLP share/wendle-hangman/HANGMAN-pt_BR.HLP \
         share/wendle-hangman/HANGMAN-sv.HLP \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/wendle-hangman.6.gz share/man/man1/hangman-words.1.gz \
         share/doc/wendle-hangman/copyright share/doc/wendle-hangman/changelog.gz; do
  [ -s "$prefix/$f" ] || fail "missing: $f"
done
[ -x "$prefix/bin/wendle-hangman" ] || fail "bin/wendle-hangman is not executable"
for f in "$private/hangman-words-worksheet" "$private/hangman-words-kvtml.so" "$private/wendle-hangman-print.so" "$private/wendle-hangman-sound.so"; do
  [ -s "$prefix/$f" ] || fail "missing: $f"
done
# The installed tool runs the installed worksheet program and loads the installed kvtml reader, wherever the prefix is.
printf 'apple\tA fruit.\n' > "$prefix.fresh"
"$prefix/bin/hangman-words" import "$prefix.fresh" "$prefix/LIST.DAT" >/dev/null
QT_QPA_PLATFORM=offscreen "$prefix/bin/hangman-words" worksheet "$prefix/LIST.DAT" "$prefix/sheet.pdf" 2>/dev/null ||
  fail "the installed tool wrote no worksheet"
[ "$(head -c 5 "$prefix/sheet.pdf" 2>/dev/null)" = "%PDF-" ] || fail "the installed tool's worksheet is not a PDF"
"$prefix/bin/hangman-words" export-kvtml "$prefix/LIST.DAT" "$prefix/list.kvtml" >/dev/null
"$prefix/bin/hangman-words" import-kvtml "$prefix/list.kvtml" "$prefix/BACK.DAT" >/dev/null ||
  fail "the installed tool read no kvtml"
cmp -s "$prefix/LIST.DAT" "$prefix/BACK.DAT" || fail "the installed tool's kvtml did not read back"
rm -f "$prefix.fresh" "$prefix/LIST.DAT" "$prefix/sheet.pdf" "$prefix/list.kvtml" "$prefix/BACK.DAT"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -s "$icon" ] || { fail "missing: the icon at $size pixels"; continue; }
  # A PNG's width and height are the big-endian 32-bit words at bytes 16 and 20.
  read -r -a b < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(( (b[0] << 24) + (b[1] << 16) + (b[2] << 8) + b[3] )) height=$(( (b[4] << 24) + (b[5] << 16) + (b[6] << 8) + b[7] ))
  [ "$width:$height" = "$size:$size" ] || fail "the $size-pixel icon is $width by $height"
done
# The names of the classic terminal game (bsdgames) stay free.
for f in bin/hangman games/hangman share/man/man6/hangman.6.gz; do
  [ ! -e "$prefix/$f" ] || fail "installs $f, a name of another hangman game"
done

# The pristine sample list, not the one the game edited.
"$build/hangman-words" import "$source_list" "$prefix.fresh" >/dev/null
cmp -s "$prefix/share/wendle-hangman/words.dat" "$prefix.fresh" || fail "the installed sample list is not the one words.txt makes"

# Started from the menu, backups go to the data folder; it opens a file it is given and claims no file type.
entry=$prefix/share/applications/$id.desktop
grep -qx "Exec=wendle-hangman --backups-in-data-folder %f" "$entry" || fail "Exec line"
# Its windows are known by the entry's name, and the desktop waits for the first one.
grep -qx "StartupWMClass=$id" "$entry" || fail "StartupWMClass is not $id"
grep -qx "StartupNotify=true" "$entry" || fail "StartupNotify"
# Every text of the entry and of the AppStream description in every language of the interface.
for language in $languages; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key[$language]"
  done
  [ "$(grep -c "xml:lang=\"$language\"" "$prefix/share/metainfo/$id.metainfo.xml")" -eq 3 ] ||
    fail "the AppStream summary and its two paragraphs are not all in $language"
done
if grep -q '^MimeType=' "$prefix/share/applications/$id.desktop"; then fail "claims a file type"; fi
grep -q '<binary>wendle-hangman</binary>' "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream binary"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream licence"

if have desktop-file-validate; then desktop-file-validate "$entry" || status=1; fi
if have appstreamcli; then appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || status=1; fi

# The manual pages read without a warning from man, and the tool's page has every command of its usage.
if ! have man; then
  [ "$status" -ne 0 ] || { echo "skipped: ${missing[*]} missing (tools/setup.sh installs them); everything else passed"; exit 77; }
  exit $status
fi
for page in man6/wendle-hangman.6.gz man1/hangman-words.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$prefix/share/man/man1/hangman-words.1.gz" 2>/dev/null)
while read -r command; do
  grep -q "^       $command" <<<"$page" || fail "hangman-words(1) lacks the command: $command"
done < <("$build/hangman-words" --help | sed -n 's/^  \([a-z-]*\) .*/\1/p')
if [ "$status" -eq 0 ] && [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]} missing (tools/setup.sh installs them); everything else passed"
  exit 77
fi
exit $status
