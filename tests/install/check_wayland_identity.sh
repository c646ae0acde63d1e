#!/usr/bin/env bash
# Under a Wayland compositor that gives the program no focus (weston's headless backend), the first run
# still comes up to its Welcome window, and every window carries the desktop entry's name as its app_id
# (read from the protocol with WAYLAND_DEBUG). Exits 77 (skipped) where weston or Qt's Wayland platform
# is missing: check_wayland_identity.sh PROGRAM APP_ID SAMPLE_LIST
set -euo pipefail
id=$2
command -v weston >/dev/null || { echo "skipped: weston is missing (tools/setup.sh installs it)"; exit 77; }
plugins=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-*.so' 2>/dev/null | head -n 1)
[ -n "$plugins" ] || { echo "skipped: Qt's Wayland platform is missing (qt6-wayland)"; exit 77; }

work=$(mktemp -d)
weston="" game=""
trap 'kill $game $weston 2>/dev/null || true; rm -rf "$work"' EXIT
# The game plays from a folder of its own, beside a copy of the pristine sample list: the build folder's
# words.dat is the list other tests change while they run.
mkdir "$work/program"
cp "$1" "$work/program/"
cp "$3" "$work/program/words.dat"
program="$work/program/$(basename "$1")"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$HOME"
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 >"$work/weston.log" 2>&1 & weston=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }

(cd "$HOME" && WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 exec "$program") \
  >"$work/protocol.log" 2>&1 & game=$!
# The title page holds for about six seconds before the main window and Welcome come up.
for _ in $(seq 300); do grep -q 'set_title("Welcome to Wendle Hangman")' "$work/protocol.log" && break; sleep 0.1; done
status=0
grep -q 'set_title("Welcome to Wendle Hangman")' "$work/protocol.log" || { echo "no Welcome window without the focus"; status=1; }
ids=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$work/protocol.log" | sort -u)
[ "$ids" = "$id" ] || { echo "the windows' app_id: ${ids:-none}, not $id"; status=1; }
grep -E 'set_(title|app_id)' "$work/protocol.log" | sed 's/^\[ *[0-9.]*\] *//'
exit $status
