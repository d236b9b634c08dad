#!/usr/bin/env bash
# Installs what is missing, builds the suite's updater and starts it from bin/. Its settings file
# "AutomaticUpdate.ini" lies beside the program; the update sites are set there (section "Siti").
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
ZELK_TARGETS="suiteupdate" "$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
exec "$ROOT/build/bin/suiteupdate" "$@"
