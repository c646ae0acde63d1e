# Sourced by the benchmarks that run the game: a virtual display of its own (Xvfb picks a free number
# and tells it), fresh settings and data, and a scratch working folder, all gone at exit.
scratch=$(mktemp -d)
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 >/dev/null 2>&1 & xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
read -r -u "$fd" number
export DISPLAY=":$number"
# The game's first run, as a new user sees it.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$scratch"
