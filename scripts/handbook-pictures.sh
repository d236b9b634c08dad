#!/usr/bin/env bash
# Remakes every picture of the planning program's handbook from the running program: builds the
# picture taker, then for each handbook language starts it under its own Xvfb with a window manager
# and a fresh home, and writes its pictures into build-scripts/vexa/help/pictures/<language>/.
#     bash scripts/handbook-pictures.sh [build folder]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
ZELK_TARGETS="handbook_pictures" bash "$ROOT/scripts/build.sh" "$BUILD" Release
for pair in "en 1" "pl 2"; do
  set -- $pair
  code="$1" language="$2"
  out="$ROOT/build-scripts/vexa/help/pictures/$code"
  rm -rf "$out.new"
  home="$(mktemp -d)"
  # A display of its own and a window manager, as a desktop gives the program.
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" \
    bash -c 'openbox >/dev/null 2>&1 & wm=$!; sleep 1; QT_QPA_PLATFORM=xcb "$0" "$1" "$2"; code=$?; kill $wm; exit $code' \
    "$BUILD/bin/handbook_pictures" "$language" "$out.new"
  rm -rf "$home" "$out"
  mv "$out.new" "$out"
  echo "$code: $(ls "$out" | wc -l) pictures, $(du -sh "$out" | cut -f1)"
done
