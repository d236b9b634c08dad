#!/usr/bin/env bash
# Makes a sample case of the older arch-diagram program in the folder given (a new scratch folder
# when none is): three pictures made by ImageMagick, the three project files and the hand-over file
# Boot.ini beside the case folder. Prints the hand-over file's path.
set -euo pipefail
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
echo "$SCRATCH/Boot.ini"
