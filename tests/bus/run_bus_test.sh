#!/usr/bin/env bash
# The game on a real accessibility bus, as a screen reader meets it: a private X server, a private
# D-Bus session and the AT-SPI registry; check_bus.py plays by keys and listens (Debian's own Python,
# where pyatspi is). run_bus_test.sh HANGMAN SAMPLE_LIST
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (tools/setup.sh installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is missing (python3-pyatspi)"; exit 77; }
work=$(mktemp -d)
# The game plays from a folder of its own, beside a copy of the pristine sample list: the build folder's
# words.dat is the list other tests change while they run (the install test replaces it for a while).
mkdir "$work/program"
cp "$1" "$work/program/"
cp "$2" "$work/program/words.dat"
program="$work/program/$(basename "$1")"
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display: the server picks it and writes its number, however long it takes to start.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
until [ -s "$work/display" ]; do
  kill -0 "$xpid" 2>/dev/null || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

# Settings, the sample list's copy and every cache stay in the test's folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export NO_AT_BRIDGE=0 QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER

# One accessibility bus, with both sides on it: the first question for its address has D-Bus start the
# launcher, once. A launcher started here as well raced the one D-Bus starts: each made a bus, and pyatspi,
# which takes the address a launcher leaves on the X server before asking D-Bus, could end up on another
# bus than the game, and hear nothing.
timeout 240 dbus-run-session -- bash -c '
  until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
          >/dev/null 2>"$0/launcher.log"; do
    sleep 0.1
  done
  exec /usr/bin/python3 "$1/check_bus.py" "$2" "$0"
' "$work" "$here" "$program"
