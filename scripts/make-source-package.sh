#!/usr/bin/env bash
# Makes the suite's Debian source package (native: the suite is its own upstream) from this
# checkout's tracked files as they stand in the work tree, uncommitted changes included: the .dsc and
# its .tar.xz, written into the folder named. Its path is printed.
# Usage: scripts/make-source-package.sh <folder>
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="${1:?folder for the source package}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"
version="$(cd "$ROOT" && dpkg-parsechangelog -S Version)"
tree="$OUT/vexa-suite-$version"
[ ! -e "$tree" ] || { echo "make-source-package: $tree is in the way" >&2; exit 1; }
mkdir "$tree"
# A tracked file deleted in the work tree is left out, as a commit of the tree would.
(cd "$ROOT" && git ls-files -z | while IFS= read -r -d '' name; do
  [ -e "$name" ] || [ -L "$name" ] && printf '%s\0' "$name"
done | tar --null -T - -cf -) | tar -xf - -C "$tree"
# Where the tree's files carry no date of their own, the changelog's gives every one the same.
epoch="$(cd "$ROOT" && dpkg-parsechangelog -S Timestamp)"
(cd "$OUT" && SOURCE_DATE_EPOCH="$epoch" dpkg-source --no-preparation -b "vexa-suite-$version") >"$OUT/dpkg-source.log" 2>&1 \
  || { cat "$OUT/dpkg-source.log" >&2; echo "make-source-package: dpkg-source failed" >&2; rm -rf "$tree"; exit 1; }
rm -rf "$tree" "$OUT/dpkg-source.log"
echo "$OUT/vexa-suite_$version.dsc"
