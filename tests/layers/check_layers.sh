#!/usr/bin/env bash
# The layers as a table: which folder's files may include which folders' headers, and which folders are
# core (Qt Core only: no Qt Gui or Widgets header, no window code). A file's folder is its layer; an
# include without a folder is of the file's own folder. A folder of src/ that the table does not name
# fails, so a new folder is given its place. check_layers.sh SOURCE_DIR
set -u
root=$1

# Folder: the folders it may include besides itself, from the bottom up.
declare -A may=(
  [src/platform]=""
  [src/base]="platform"
  [src/platform/qt]="platform base"
  [src/platform/qt/printing]="platform platform/qt"
  [src/platform/qt/sound]="platform platform/qt"
  [src/wordlist]="platform base"
  [src/game]="platform base wordlist"
  [src/editors]="platform base wordlist game"
  [src/editors/paper]="platform base wordlist game editors"
  [src/presentation]="platform base"
  [src/presentation/pictures]="platform base presentation"
  [src/presentation/widgets]="platform platform/qt base presentation"
  [src/presentation/forms]="platform base presentation presentation/pictures presentation/widgets"
  [src/presentation/ui]="platform platform/qt base presentation presentation/widgets presentation/forms"
  [src/game/ui]="platform platform/qt base wordlist game presentation presentation/widgets presentation/forms presentation/ui"
  [src/editors/ui]="platform platform/qt base wordlist game editors editors/paper presentation presentation/widgets presentation/forms"
  [src]="platform platform/qt base wordlist game game/ui editors editors/ui editors/paper presentation presentation/widgets presentation/forms presentation/ui"
  [tools/hangman-words]="platform base wordlist game editors editors/paper presentation"
)
core=(src/platform src/base src/wordlist src/game src/editors src/presentation)
window_code='#include [<"]((game|editors|presentation)/(ui|forms|widgets)/|platform/qt/|Qt(Gui|Widgets)|Q(Widget|Painter|Image|Pixmap|Font|Color|Application)\b)'

problems=()
while read -r folder; do
  [ -n "${may[$folder]+set}" ] || problems+=("$folder: a folder the layer table does not name")
done < <(cd "$root" && find src -type d | sort)

for folder in "${!may[@]}"; do
  allowed=" ${folder#src/} ${may[$folder]} "
  for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r line; do
      included=$(sed -E 's/^[0-9]+:#include "([^"]*)".*/\1/' <<<"$line")
      [[ $included == */* ]] || continue # the file's own folder
      [[ $included == ../* ]] && { problems+=("$folder/${file##*/}:${line%%:*}: $included: a path out of the tree"); continue; }
      [[ $allowed == *" ${included%/*} "* ]] || problems+=("$folder/${file##*/}:${line%%:*}: $included: $folder may not include ${included%/*}")
    done < <(grep -nE '^#include "' "$file")
  done
done

for folder in "${core[@]}"; do
  while IFS= read -r hit; do
    problems+=("$folder/${hit#"$root/$folder/"}: window code in a core folder")
  done < <(grep -HnE "$window_code" "$root/$folder"/*.h "$root/$folder"/*.cpp 2>/dev/null)
done

if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}"
  exit 1
fi
echo "every include follows the layer table; core folders include no window code"
