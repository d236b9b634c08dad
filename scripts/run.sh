#!/usr/bin/env bash
# Installs what is missing, builds the release and starts vexaplan.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build" Release -DZELK_BUILD_TESTS=OFF -DZELK_BUILD_BENCH=OFF
exec "$ROOT/build/bin/vexaplan" "$@"
