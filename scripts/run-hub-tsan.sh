#!/usr/bin/env bash
# Builds the bracket hub, bracket pack 108 and the hub thread test with ThreadSanitizer in a build
# folder of their own, and runs the test there (the hub finds the pack beside the test program).
# Usage: scripts/run-hub-tsan.sh [build-dir]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build-tsan}"
ZELK_TARGETS="zelk_hubs_thread_tests bracketpack108" bash "$ROOT/scripts/build.sh" "$BUILD_DIR" RelWithDebInfo \
  -DZELK_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_MODULE_LINKER_FLAGS=-fsanitize=thread
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" "$BUILD_DIR/bin/zelk_hubs_thread_tests"
