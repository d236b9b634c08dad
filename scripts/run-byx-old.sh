#!/usr/bin/env bash
# Installs what is missing, builds the older arch-diagram program, makes a sample case in a scratch
# folder (three pictures made by ImageMagick, the three project files and the hand-over file Boot.ini)
# and starts Byx_old on it. The arch-diagram program Byx hands its own cases over the same way.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
ZELK_TARGETS="Byx_old" "$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
SCRATCH="${1:-$(mktemp -d "${TMPDIR:-/tmp}/byx-old-case.XXXXXX")}"
CASE="$SCRATCH/Case 1"
mkdir -p "$CASE"
# Upper occlusal view, lateral X-ray, lower occlusal view.
convert rose: -resize 400% BMP3:"$CASE/upper.bmp"
convert logo: "$CASE/xray.jpg"
convert wizard: -resize 150% BMP3:"$CASE/lower.bmp"
printf '"OU0","upper.bmp","lower.bmp","xray.jpg",12.5\r\n' >"$CASE/Project.OU0"
printf 'OU1\r\n\r\n\r\n10,20,30,40\r\n-1500,40,1500,-40\r\n3\r\n' >"$CASE/Project.OU1"
printf 'OU2\r\n\r\n-4000,100,4000,-100\r\n' >"$CASE/Project.OU2"
printf '[Boot]\r\nNome=Ada\r\nCognome=Neri\r\nDataNascita=01/02/1985\r\nDataRadiografia=03/04/2020\r\nNomeCaso=Sample\r\nDirectory=%s\r\n' \
  "$CASE" >"$SCRATCH/Boot.ini"
echo "Sample case in $CASE"
exec "$ROOT/build/bin/Byx_old" "$SCRATCH/Boot.ini"
