#!/usr/bin/env bash
# The compiler and linker flags the Debian package is built with, as CMake arguments one a line:
# dpkg-buildflags with debian/rules' maintainer options, the preprocessor's flags joined to the
# compiler's as debhelper joins them for CMake. scripts/test.sh builds with them, so the package's
# build (scripts/check-package.sh) finds its objects in the compiler cache the tests' build filled.
# Usage: scripts/package-flags.sh [checkout, default this one]
set -euo pipefail
ROOT="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
options="$(sed -n 's/^export DEB_BUILD_MAINT_OPTIONS *= *//p' "$ROOT/debian/rules")"
[ -n "$options" ] || { echo "package-flags: debian/rules sets no DEB_BUILD_MAINT_OPTIONS" >&2; exit 1; }
# From the checkout, as dpkg-buildpackage runs it: the file prefix map names that folder.
flags() { (cd "$ROOT" && DEB_BUILD_MAINT_OPTIONS="$options" dpkg-buildflags --get "$1"); }
preprocessor="$(flags CPPFLAGS)"
echo "-DCMAKE_C_FLAGS=$(flags CFLAGS) $preprocessor"
echo "-DCMAKE_CXX_FLAGS=$(flags CXXFLAGS) $preprocessor"
linker="$(flags LDFLAGS)"
for kind in EXE SHARED MODULE; do
  echo "-DCMAKE_${kind}_LINKER_FLAGS=$linker"
done
# debian/rules builds the libraries and programs without the precompiled header.
grep -q -- '-DZELK_PROGRAM_PCH=OFF' "$ROOT/debian/rules" && echo "-DZELK_PROGRAM_PCH=OFF"
exit 0
