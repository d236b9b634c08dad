#!/usr/bin/env bash
# Makes the Debian package of a build and checks it as an archive would take it: lintian (pedantic)
# finds no error or warning, the software centres' entries validate, and the manual pages render.
# Usage: scripts/check-package.sh <build-dir>
set -euo pipefail
BUILD_DIR="$(cd "${1:?build folder}" && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vexa-package.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
rm -f "$BUILD_DIR"/vexa-suite_*.deb
cmake --build "$BUILD_DIR" --target package >"$WORK/cpack.log" 2>&1 || { tail -20 "$WORK/cpack.log" >&2; exit 1; }
PACKAGE="$(ls "$BUILD_DIR"/vexa-suite_*.deb)"
failures=0
fail() { echo "check-package: $*" >&2; failures=$((failures + 1)); }

# Lintian's information and pedantic tags are shown; an error or a warning fails.
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$PACKAGE" >"$WORK/lintian.txt" 2>&1 \
  || fail "lintian: $(grep -cE '^[EW]: ' "$WORK/lintian.txt") errors and warnings"
grep -E '^[EW]: ' "$WORK/lintian.txt" >&2 || true
echo "check-package: lintian: $(grep -cE '^[IP]: ' "$WORK/lintian.txt") information and pedantic tags," \
  "$(grep -cE '^[EW]: ' "$WORK/lintian.txt") errors and warnings"

dpkg-deb -x "$PACKAGE" "$WORK/root"
appstreamcli validate-tree --no-net --pedantic "$WORK/root" >"$WORK/appstream.txt" 2>&1 \
  || { cat "$WORK/appstream.txt" >&2; fail "appstreamcli validate-tree failed"; }
for page in "$WORK"/root/usr/share/man/man1/*.1.gz; do
  problems="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$problems" ] || fail "$(basename "$page"): $problems"
done

if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures failed" >&2
  exit 1
fi
echo "check-package: $(basename "$PACKAGE") is lintian clean, its metainfo and manual pages in order" \
  "($(dpkg-deb -f "$PACKAGE" Installed-Size) KiB installed)"
