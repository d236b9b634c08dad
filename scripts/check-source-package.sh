#!/usr/bin/env bash
# Lintian's source checks (pedantic) on the suite's real source package, made from the checkout's
# tracked files as they stand (scripts/make-source-package.sh), as an archive would run them: every
# file's content is read, debian/copyright's Files patterns are matched against the tree.
# An error or a warning fails; information and pedantic tags are shown.
# Usage: scripts/check-source-package.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vexa-source.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
dsc="$("$ROOT/scripts/make-source-package.sh" "$WORK")"
status=0
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$dsc" >"$WORK/lintian.txt" 2>&1 \
  || status=$?
grep -E '^[EWIP]: ' "$WORK/lintian.txt" >&2 || true
if [ "$status" -ne 0 ]; then
  echo "check-source-package: lintian: $(grep -cE '^[EW]: ' "$WORK/lintian.txt") errors and warnings" >&2
  exit 1
fi
echo "check-source-package: lintian on $(basename "$dsc"): $(grep -cE '^[IP]: ' "$WORK/lintian.txt") information and pedantic tags, no errors or warnings"
