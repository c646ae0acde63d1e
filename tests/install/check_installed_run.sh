#!/usr/bin/env bash
# The installed game never opens its shipped sample list: choosing the sample list in Welcome opens a
# copy in $XDG_DATA_HOME/Hangman, made the first time, and the shipped list stays as it was, even where
# the user may write it. Run as the user running the test and, when that is root, as nobody too
# (setpriv), each time with the installed data folder the player's to write. Under Xvfb, answering Welcome with xdotool; exits
# 77 (skipped) where they are missing. Its windows carry the desktop entry's name (WM_CLASS, read
# with xprop where it is there): check_installed_run.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (tools/setup.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
chmod 755 "$work"
game="" xvfb=""
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
shipped=$prefix/share/wendle-hangman/words.dat
cp -p "$shipped" "$work/shipped.dat"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 >/dev/null 2>&1 & xvfb=$!
read -r -u "$fd" number
export DISPLAY=":$number"

users=("$(id -un)")
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  users+=(nobody)
else
  echo "not root: the run as another user is left out"
fi
status=0
for user in "${users[@]}"; do
  home=$work/home-$user
  mkdir -m 700 -p "$home"
  run=()
  if [ "$user" != "$(id -un)" ]; then
    run=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --)
    # The player may write the installed sample list, as in a prefix of their own.
    chown -R "$user" "$home" "$prefix/share/wendle-hangman"
  fi
  (cd "$home" && exec env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
     XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb "${run[@]}" "$prefix/bin/wendle-hangman") & game=$!
  # The title page holds for about six seconds before Welcome comes up; the sample list is chosen, and
  # Return on an option button presses nothing: Tab to OK, then Return, once Welcome has the keyboard.
  # Each look is tried again: a window that goes while xdotool asks about it (the title page, the last
  # player's game) fails that look only.
  if ! timeout 60 bash -c 'until [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$0" ]; do
                             sleep 0.1; done' "Welcome to Wendle Hangman"; then
    echo "$user: no Welcome window with the keyboard"; status=1
  else
    if command -v xprop >/dev/null; then
      class=$(xprop -id "$(xdotool getwindowfocus)" WM_CLASS)
      [[ "$class" == *"\"$id\""* ]] || { echo "$user: Welcome does not carry $id: $class"; status=1; }
    fi
    xdotool key Tab Return
    copy=$home/data/Hangman/words.dat
    # The copy is done once it is the shipped list and the player's to edit (its mode is set after the copy).
    mine() { [ "$(stat -c %U:%A "$copy" 2>/dev/null | cut -c1-"$((${#user} + 4))")" = "$user:-rw" ]; }
    for _ in $(seq 600); do cmp -s "$copy" "$work/shipped.dat" && mine && break; sleep 0.1; done
    if ! cmp -s "$copy" "$work/shipped.dat"; then
      echo "$user: the sample list was not copied to $copy"; status=1
    elif ! mine; then
      echo "$user: the copy is not the player's to edit: $(stat -c %U:%A "$copy")"; status=1
    fi
  fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
  cmp -s "$shipped" "$work/shipped.dat" || { echo "$user: the shipped sample list changed"; status=1; }
  extra=$(ls -A "$prefix/share/wendle-hangman" | grep -vxE -e 'words(-[a-z]+)?\.dat' -e 'HANGMAN(-[a-z]+(_[A-Z]+)?)?\.HLP' || true)
  [ -z "$extra" ] || { echo "$user: the game wrote into its data folder: $extra"; status=1; }
  [ "$status" -ne 0 ] || echo "$user: the sample list was copied to the data folder, the shipped one is untouched"
done
exit $status
