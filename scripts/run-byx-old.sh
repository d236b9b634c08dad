#!/usr/bin/env bash
# Installs what is missing, builds the older arch-diagram program, makes a sample case in a scratch
# folder (scripts/make-byx-old-case.sh) and starts Byx_old on its hand-over file, as the
# arch-diagram program Byx hands its cases over.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
ZELK_TARGETS="Byx_old" "$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
HANDOVER="$("$ROOT/scripts/make-byx-old-case.sh" "$@")"
echo "Sample case: $HANDOVER"
exec "$ROOT/build/bin/Byx_old" "$HANDOVER"
