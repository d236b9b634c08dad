#!/usr/bin/env bash
# The short sanitizer pass a change runs before it is handed in: the test programs of the areas it
# touches since base, built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan (as
# ZELK_SANITIZE=1 bash scripts/test.sh builds them) and their tests run there under Xvfb.
# Usage: scripts/sanitize-changed.sh [base]   (base: a commit, by default the merge base with main)
# ZELK_JOBS caps the parallel build jobs. An area is a folder of zelk/, programs/ or build-scripts/
# (the planning program), or of tests/; tests/support, cmake/ and scripts/ name no area of their own.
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
    zelk) folders+=("tests/$area") ;;
    tests) [ "$area" != support ] && [ -d "$ROOT/tests/$area" ] && folders+=("tests/$area") ;;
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

targets=()
for folder in $(printf '%s\n' "${folders[@]+"${folders[@]}"}" | sort -u); do
  [ -f "$ROOT/$folder/CMakeLists.txt" ] || continue
  mapfile -t -O "${#targets[@]}" targets < <(sed -n 's/^ *zelk_add_test(\([A-Za-z0-9_]*\).*/\1/p' "$ROOT/$folder/CMakeLists.txt")
done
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
