#!/usr/bin/env bash
# Lintian's source checks (pedantic) on the checkout's debian/ folder, as an archive would run them
# on the source package: debian/copyright's Files patterns are matched against the source tree's
# file names, so a pattern that names no source file (an installed path, say) is found. The source
# package is made of debian/ as it stands and the other tracked files' names as empty files, which is
# all these checks read of them; it is quick, where scripts/check-package.sh builds the binaries.
# An error or a warning fails; information and pedantic tags are shown.
# Usage: scripts/check-source-package.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vexa-source.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
version="$(cd "$ROOT" && dpkg-parsechangelog -S Version)"
upstream="${version%-*}"
tree="$WORK/vexa-suite-$upstream"
mkdir -p "$tree"
while IFS= read -r -d '' name; do
  mkdir -p "$tree/$(dirname "$name")"
  : >"$tree/$name"
done < <(git -C "$ROOT" ls-files -z | grep -zv '^debian/')
(cd "$WORK" && tar -czf "vexa-suite_$upstream.orig.tar.gz" "vexa-suite-$upstream")
cp -r "$ROOT/debian" "$tree/"
(cd "$WORK" && dpkg-source -b "vexa-suite-$upstream") >"$WORK/source.log" 2>&1 \
  || { cat "$WORK/source.log" >&2; echo "check-source-package: dpkg-source failed" >&2; exit 1; }
status=0
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$WORK"/*.dsc >"$WORK/lintian.txt" 2>&1 \
  || status=$?
grep -E '^[EWIP]: ' "$WORK/lintian.txt" >&2 || true
if [ "$status" -ne 0 ]; then
  echo "check-source-package: lintian: $(grep -cE '^[EW]: ' "$WORK/lintian.txt") errors and warnings" >&2
  exit 1
fi
echo "check-source-package: lintian: $(grep -cE '^[IP]: ' "$WORK/lintian.txt") information and pedantic tags, no errors or warnings"
