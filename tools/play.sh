#!/usr/bin/env bash
# Sets up and builds, then starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
exec "${HANGMAN_BUILD_DIR:-$root/build}/wendle-hangman" "$@"
