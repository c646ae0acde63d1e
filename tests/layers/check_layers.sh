#!/usr/bin/env bash
# A core file (a subsystem's root folder) includes no window code: no ui/, forms/, widgets/ or
# platform/qt/ header and no Qt Gui or Widgets header. check_layers.sh SOURCE_DIR
set -u
src=$1/src
core=("$src"/wordlist "$src"/game "$src"/editors "$src"/platform "$src"/presentation)
hits=$(for d in "${core[@]}"; do
         grep -HnE '#include [<"]((game|editors|presentation)/(ui|forms|widgets)/|platform/qt/|Qt(Gui|Widgets)|Q(Widget|Painter|Image|Pixmap|Font|Color|Application)\b)' \
           "$d"/*.h "$d"/*.cpp 2>/dev/null
       done)
if [ -n "$hits" ]; then
  echo "core files that include window code:"
  echo "$hits"
  exit 1
fi
echo "core folders include no window code"
