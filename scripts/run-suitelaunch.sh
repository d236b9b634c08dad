#!/usr/bin/env bash
# Installs what is missing, builds the suite's launcher with the updater it hands over to, and starts
# the launcher from bin/ ("EN" or "IT" as the only argument sets the language and ends).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
ZELK_TARGETS="suitelaunch suiteupdate" "$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
exec "$ROOT/build/bin/suitelaunch" "$@"
