#!/usr/bin/env bash
# Draws the programs' PNG icons from their SVGs (packaging/icons) in the hicolor theme's sizes; run it
# after changing an SVG and commit the PNGs (the build does not need librsvg).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ICONS="$ROOT/packaging/icons"
for svg in "$ICONS"/*.svg; do
  name="$(basename "$svg" .svg)"
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$ICONS/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$ICONS/hicolor/${size}x${size}/apps/$name.png"
  done
done
