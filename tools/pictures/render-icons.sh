#!/usr/bin/env bash
# Renders the desktop icon's sizes from its one drawing, resources/icons/wendle-hangman.svg, into the
# PNGs beside it (committed); run by hand after the drawing changes. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../../resources/icons" && pwd)
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/wendle-hangman.svg" -o "$icons/wendle-hangman-$size.png"
done
