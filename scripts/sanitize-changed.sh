#!/usr/bin/env bash
# The short sanitizer pass a change runs before it is handed in: the test programs of the areas it
# touches since base, built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan (as
# ZELK_SANITIZE=1 bash scripts/test.sh builds them) and their tests run there under Xvfb.
# Usage: scripts/sanitize-changed.sh [base]   (base: a commit, by default the merge base with main)
# ZELK_JOBS caps the parallel build jobs. An area is a folder of zelk/, programs/ or build-scripts/
# (the planning program), or of tests/; tests/support, cmake/ and scripts/ name no area of their own.
# A test program runs when its own folder changed or when it links, through any library, one built
# from a changed folder (CMake's link graph, scripts/tests-using.py).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build-asan"
BASE="${1:-$(git -C "$ROOT" merge-base HEAD main)}"

# The changed files, committed or not, and new ones not yet added.
mapfile -t changed < <(cd "$ROOT" && { git diff --name-only "$BASE" --; git ls-files --others --exclude-standard; } | sort -u)

folders=()
for path in "${changed[@]}"; do
  IFS=/ read -r top area _ <<<"$path"
  case "$top" in
    zelk | build-scripts | related_projects | plugins | programs) [ -d "$ROOT/$top/$area" ] && folders+=("$top/$area") ;;
    tests) [ "$area" != support ] && [ -d "$ROOT/tests/$area" ] && folders+=("tests/$area") ;;
  esac
  # Programs and plug-ins the tests start or load rather than link.
  case "$top" in
    build-scripts) folders+=(tests/vexaplan) ;;
    related_projects | plugins) folders+=(tests/hubs) ;;
    programs)
      case "$area" in
        Qerdan) folders+=(tests/qerdan) ;;
        Byx) folders+=(tests/byx) ;;
        suite) folders+=(tests/suiteupdate tests/suitelaunch) ;;
        *) folders+=("tests/$area") ;;
      esac ;;
  esac
done
if [ "${#folders[@]}" -eq 0 ]; then
  echo "sanitize-changed: no area with tests changed since $BASE"
  exit 0
fi

# The link graph comes from the configure's file-API reply.
mkdir -p "$BUILD_DIR/.cmake/api/v1/query"
touch "$BUILD_DIR/.cmake/api/v1/query/codemodel-v2"
export CCACHE_BASEDIR="$ROOT"
# shellcheck source=scripts/ccache-env.sh
source "$ROOT/scripts/ccache-env.sh"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELK_USE_LLD=ON -DZELK_SANITIZE=ON \
  -DZELK_BUILD_BENCH=OFF >/dev/null

# Only the programs registered as tests (zelk_add_test), not fuzzers or helpers beside them.
registered="$(cat "$ROOT"/tests/*/CMakeLists.txt | sed -n 's/^ *zelk_add_test(\([A-Za-z0-9_]*\).*/\1/p' | sort -u)"
mapfile -t targets < <(python3 "$ROOT/scripts/tests-using.py" "$BUILD_DIR" $(printf '%s\n' "${folders[@]}" | sort -u) \
  | sort -u | comm -12 - <(printf '%s\n' "$registered"))
if [ "${#targets[@]}" -eq 0 ]; then
  echo "sanitize-changed: no area with tests changed since $BASE"
  exit 0
fi
echo "sanitize-changed: ${targets[*]}"

ZELK_TARGETS="${targets[*]}" "$ROOT/scripts/build.sh" "$BUILD_DIR" Debug -DZELK_SANITIZE=ON -DZELK_BUILD_BENCH=OFF
# shellcheck source=scripts/sanitizer-env.sh
source "$ROOT/scripts/sanitizer-env.sh"

# The tests of those programs by their suites, so that ctest runs each with its own settings.
suites="$(for target in "${targets[@]}"; do
  QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests-bin/$target" --gtest_list_tests | sed -n 's/^\([^ ][^ ]*\)\.\( .*\)\{0,1\}$/\1/p'
done | sort -u | paste -sd'|')"
cd "$BUILD_DIR"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --parallel "${ZELK_JOBS:-$(nproc)}" --timeout 1200 -R "^($suites)\\."
