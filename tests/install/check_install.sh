#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that every file is in place and that the desktop
# entry and the AppStream description pass their validators: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for f in bin/hangman bin/hangman-words share/hangman/words.dat share/hangman/HANGMAN.HLP \
         share/hangman/words-de.dat share/hangman/words-fr.dat share/hangman/words-es.dat \
         share/hangman/HANGMAN-de.HLP share/hangman/HANGMAN-fr.HLP share/hangman/HANGMAN-es.HLP \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
         share/icons/hicolor/256x256/apps/$id.png \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [ -s "$prefix/$f" ] || { echo "missing: $f"; status=1; }
done
[ -x "$prefix/bin/hangman" ] || { echo "bin/hangman is not executable"; status=1; }
# It opens a file it is given, and claims no file type.
grep -qx 'Exec=hangman %f' "$prefix/share/applications/$id.desktop" || { echo "Exec line"; status=1; }
if grep -q '^MimeType=' "$prefix/share/applications/$id.desktop"; then echo "claims a file type"; status=1; fi

desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" || status=1
exit $status
