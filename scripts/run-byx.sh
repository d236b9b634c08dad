#!/usr/bin/env bash
# Installs what is missing, builds the arch-diagram program, makes an empty patient archive at its
# default place when there is none (the documents folder's "tByx"), and starts Byx.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
ZELK_TARGETS="Byx byx_make_archive" "$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
# The menu entry's launcher makes the archive as an installed Byx does.
VEXA_PROGRAM_FOLDER="$ROOT/build/bin" exec "$ROOT/packaging/bin/vexa-byx" "$@"
