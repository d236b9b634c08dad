#!/usr/bin/env bash
# Configures and builds the suite with Ninja and ccache.
# Usage: scripts/build.sh <build-dir> [Release|Debug] [extra cmake args...]
# ZELK_TARGETS="a b" builds only those targets (and what they need); ZELK_JOBS caps the parallel jobs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
BUILD_TYPE="${2:-Release}"
shift $(( $# > 2 ? 2 : $# ))

export CCACHE_BASEDIR="$ROOT"
# shellcheck source=scripts/ccache-env.sh
source "$ROOT/scripts/ccache-env.sh"

# lld (scripts/install-deps.sh installs it) links the test programs faster; -DZELK_USE_LLD=OFF among
# the arguments links with the system's linker.
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DZELK_USE_LLD=ON "$@" >/dev/null
if [ -n "${ZELK_TARGETS:-}" ]; then
  # shellcheck disable=SC2086
  cmake --build "$BUILD_DIR" --parallel "${ZELK_JOBS:-$(nproc)}" --target $ZELK_TARGETS
else
  cmake --build "$BUILD_DIR" --parallel "${ZELK_JOBS:-$(nproc)}"
fi
