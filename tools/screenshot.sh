#!/usr/bin/env bash
# Shows the game in a virtual display on a first run (fresh settings), waits out the title page, takes
# the sample list in the Welcome window and saves a screenshot of the main window with its first game
# (the AppStream file's screenshot, resources/screenshots/game.png, is made so): ./tools/screenshot.sh [shot.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-shot.png}")
build="${HANGMAN_BUILD_DIR:-$root/build}"

need=()
for p in xvfb imagemagick xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi
[ -x "$build/wendle-hangman" ] || "$root/tools/setup.sh"

config=$(mktemp -d)
game=""
# Xvfb picks a free display itself and tells which.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 >/dev/null 2>&1 & xvfb=$!
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$config"' EXIT
read -r -u "$fd" number
display=":$number"
(cd "$config" && DISPLAY="$display" XDG_CONFIG_HOME="$config" exec "$build/wendle-hangman") & game=$!
# The title page holds for about six seconds before the main window and its Welcome window come up.
DISPLAY="$display" timeout 30 xdotool search --sync --name "Welcome to Wendle Hangman" >/dev/null
sleep 0.5
# Enter presses only a focused button: Tab from the first option (the sample list) to OK.
DISPLAY="$display" xdotool key Tab Return
sleep 1
# The main window alone, as a software centre shows it.
main=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Wendle Hangman$' | head -n 1)
DISPLAY="$display" import -window "$main" "$out"
echo "saved $out"
