#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Xvfb.
# Set ZELK_SANITIZE=1 for the AddressSanitizer/UBSan configuration (its own build folder).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"

if [ "${ZELK_SANITIZE:-0}" = "1" ]; then
  BUILD_DIR="$ROOT/build-asan"
  "$ROOT/scripts/build.sh" "$BUILD_DIR" Debug -DZELK_SANITIZE=ON -DZELK_BUILD_BENCH=OFF
  # shellcheck source=scripts/sanitizer-env.sh
  source "$ROOT/scripts/sanitizer-env.sh"
else
  BUILD_DIR="$ROOT/build-tests"
  # The libraries compile in batches here, in half the time; day-to-day builds keep one file per
  # unit, whose compiler cache is shared between checkouts. ZELK_UNITY_LIBRARIES=OFF turns it off.
  # The Debian package's flags and batches: its build below then compiles nothing anew.
  # debhelper compiles under LC_ALL=C.UTF-8, and the compiler cache counts the locale in each
  # object's key (it changes the compiler's messages): the same here, or the package finds nothing.
  mapfile -t package_flags < <("$ROOT/scripts/package-flags.sh")
  # dpkg-buildpackage dates the build by the changelog, and the resource compiler writes that date
  # into each compiled resource: the same date here, or every resource is compiled again there.
  package_date="$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -STimestamp)"
  SOURCE_DATE_EPOCH="$package_date" LC_ALL=C.UTF-8 "$ROOT/scripts/build.sh" "$BUILD_DIR" Release \
    -DZELK_UNITY_LIBRARIES="${ZELK_UNITY_LIBRARIES:-ON}" "${package_flags[@]}"
fi

# No program or plug-in of bin/ takes a library from the folder it is started in.
"$ROOT/scripts/check-runpath.sh" "$BUILD_DIR"
# Areas include only areas below them, and their libraries need no symbol of a higher one.
python3 "$ROOT/scripts/check-layers.py" "$BUILD_DIR"
# Pi, the double tolerance and the vector helpers are written once, in zelk/math.
python3 "$ROOT/scripts/check-helpers.py"
# A class searched for with findChild or qobject_cast declares Q_OBJECT, or the search returns its base's objects too.
python3 "$ROOT/scripts/check-qobject-casts.py"
# The scene's and the edited items' setters take no bool that says whether to record.
python3 "$ROOT/scripts/check-record-flags.py"
# The arch order is one table (zelk/math/ArchOrder.h) that every list of teeth along an arch reads.
python3 "$ROOT/scripts/check-arch-order.py"
# Every text the planning program passes through the translator has a finished entry in each
# finished language (scripts/translations.py lists them).
python3 "$ROOT/scripts/translations.py" check

cd "$BUILD_DIR"
# Widget tests use the offscreen platform; OpenGL tests draw on Xvfb with Mesa's software renderer.
# -noreset: by default the server resets whenever its last client leaves, and a test connecting
# during the reset fails to open the display.
status=0
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600 || status=$?

# The tests that reach the desktop once more beside an installed copy of the suite: its menu entries
# and file types registered in the desktop each of them makes (ZELK_TEST_INSTALLED_SUITE) and in the
# folders the data variables name, its commands on PATH as stand-ins that write down each start. They
# pass as before, and none of them starts an installed command.
installed="$(mktemp -d "${TMPDIR:-/tmp}/vexa-installed.XXXXXX")"
desktop_tests="$(grep -rl 'support/PrivateDesktop.h' "$ROOT/tests" --include='*.cpp' \
  | xargs sed -n 's/^TEST\(_F\)\{0,1\}(\([A-Za-z0-9_]*\),.*/\2/p' | sort -u | paste -sd'|')"
(
  eval "$("$ROOT/scripts/installed-desktop.sh" "$installed")"
  export ZELK_TEST_INSTALLED_SUITE=1
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -R "^($desktop_tests)\\."
) || status=$?
if [ -s "$installed/started.log" ]; then
  echo "Tests started the installed suite's commands:" >&2
  cat "$installed/started.log" >&2
  status=1
fi
rm -rf "$installed"

# The installed suite as a new user meets it: commands, a file opened offscreen, entries, file types;
# the Debian package built from a clean clone and checked as an archive takes it (lintian, hardening,
# metainfo, manual pages), kept in the build folder.
if [ "${ZELK_SANITIZE:-0}" != "1" ]; then
  "$ROOT/scripts/check-install.sh" "$BUILD_DIR" || status=1
  "$ROOT/scripts/check-package.sh" "$BUILD_DIR" || status=1
fi

# The fuzz targets built with clang and run once over the files the tests write: catches what only
# another compiler's build gets wrong (the order in which it evaluates arguments, for one).
# ZELK_FUZZ_REPLAY=0 leaves it out (its first build without a warm compiler cache takes minutes).
if [ "${ZELK_SANITIZE:-0}" != "1" ] && [ "${ZELK_FUZZ_REPLAY:-1}" != "0" ] && command -v clang++ >/dev/null; then
  ZELK_TESTS_DIR="$BUILD_DIR" "$ROOT/scripts/fuzz.sh" || status=1
fi
exit $status
