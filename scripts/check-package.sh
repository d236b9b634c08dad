#!/usr/bin/env bash
# Builds the Debian package as an archive would, `dpkg-buildpackage -us -uc -b` at the top of this
# checkout (in CI a clean clone), and checks it: lintian (pedantic) on the .changes and its packages
# finds no error or warning, every installed program and library has the hardening of
# dpkg-buildflags (hardening-check), the software centres' entries validate and the manual pages
# render. The package, its debug symbols and the .changes are left in the build folder named.
# That folder is scripts/test.sh's build, made with the package's flags (scripts/package-flags.sh):
# it is moved aside while the package builds in its place and put back after, so the package's
# build finds every object in the compiler cache (the library batches name the sources by their
# full path, and the precompiled header holds the build folder's). ZELK_JOBS caps the parallel jobs.
# Usage: scripts/check-package.sh <build folder>
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$(cd "${1:?build folder}" && pwd)"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/vexa-package.XXXXXX")"
ASIDE="$OUT.tests"
package_dir=""
# The test build back in its place, whatever happened to the package's build.
restore() {
  if [ -d "$ASIDE" ]; then
    rm -rf "$OUT"
    mv "$ASIDE" "$OUT"
  fi
  rm -rf "$WORK"
}
trap restore EXIT
failures=0
fail() { echo "check-package: $*" >&2; failures=$((failures + 1)); }

# dpkg-buildpackage writes its packages beside the checkout.
PARENT="$(dirname "$ROOT")"
[ -w "$PARENT" ] || { echo "check-package: $PARENT, where dpkg-buildpackage writes, is not writable" >&2; exit 1; }
echo "check-package: building $(git -C "$ROOT" log -1 --format='%h %cs' 2>/dev/null || echo "$ROOT")" \
  "$( [ -z "$(git -C "$ROOT" status --porcelain --untracked-files=no 2>/dev/null)" ] || echo "with uncommitted changes")"

# A build folder at the top of the checkout is stood in for; another is left alone, and the package
# builds in debhelper's own folder.
if [ "$(dirname "$OUT")" = "$ROOT" ]; then
  [ ! -e "$ASIDE" ] || { echo "check-package: $ASIDE is in the way" >&2; exit 1; }
  package_dir="$(basename "$OUT")"
  mv "$OUT" "$ASIDE"
fi

# debhelper gives the build a home of its own, where the compiler cache would be a new one.
CCACHE_DIR="$(ccache --get-config cache_dir)"
export CCACHE_DIR
export CCACHE_BASEDIR="$ROOT"
# shellcheck source=scripts/ccache-env.sh
source "$ROOT/scripts/ccache-env.sh"
# This build's own counts, apart from the other builds beside it.
export CCACHE_STATSLOG="$WORK/ccache-stats.log"
started=$SECONDS
status=0
if [ -n "$package_dir" ]; then export ZELK_PACKAGE_BUILD_DIR="$package_dir"; fi
untracked() { git -C "$ROOT" status --porcelain --untracked-files=all 2>/dev/null | grep '^??' | sort || true; }
untracked >"$WORK/untracked-before.txt"
(cd "$ROOT" && dpkg-buildpackage -us -uc -b -j"${ZELK_JOBS:-$(nproc)}") >"$WORK/build.log" 2>&1 || status=$?
# A packager who builds without cleaning after still has a checkout that git sees as clean.
left="$(untracked | comm -13 "$WORK/untracked-before.txt" - | cut -c4- | paste -sd' ')"
[ -z "$left" ] || fail "the package build leaves files git does not ignore: $left"
echo "check-package: built in $((SECONDS - started)) s;" \
  "compiler cache: $(ccache --show-log-stats 2>/dev/null | grep -E '^ *(Hits|Misses):' | tr -s ' ' | paste -sd' ')"
version="$(cd "$ROOT" && dpkg-parsechangelog -S Version)"
architecture="$(dpkg-architecture -q DEB_HOST_ARCH)"
for file in "vexa-suite_${version}_$architecture.deb" "vexa-suite-dbgsym_${version}_$architecture.deb" \
    "vexa-suite_${version}_$architecture.changes" "vexa-suite_${version}_$architecture.buildinfo"; do
  if [ -f "$PARENT/$file" ]; then mv "$PARENT/$file" "$WORK/"; fi
done
(cd "$ROOT" && debian/rules clean) >"$WORK/clean.log" 2>&1 || { cat "$WORK/clean.log" >&2; fail "debian/rules clean failed"; }
if [ -n "$package_dir" ]; then
  rm -rf "$OUT"
  mv "$ASIDE" "$OUT"
fi
if [ "$status" -ne 0 ]; then
  tail -30 "$WORK/build.log" >&2
  echo "check-package: dpkg-buildpackage failed" >&2
  exit 1
fi

CHANGES="$(ls "$WORK"/vexa-suite_*.changes)"
PACKAGE="$(ls "$WORK"/vexa-suite_*.deb)"
rm -f "$OUT"/vexa-suite_*.deb "$OUT"/vexa-suite-dbgsym_*.deb "$OUT"/vexa-suite_*.changes "$OUT"/vexa-suite_*.buildinfo
cp "$WORK"/*.deb "$CHANGES" "$WORK"/*.buildinfo "$OUT/"
ls "$WORK"/vexa-suite-dbgsym_*.deb >/dev/null 2>&1 || fail "no debug symbols package"

# Lintian's information and pedantic tags are shown; an error or a warning fails.
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$CHANGES" >"$WORK/lintian.txt" 2>&1 \
  || fail "lintian: $(grep -cE '^[EW]: ' "$WORK/lintian.txt") errors and warnings"
grep -E '^[EWIP]: ' "$WORK/lintian.txt" >&2 || true
echo "check-package: lintian: $(grep -cE '^[IP]: ' "$WORK/lintian.txt") information and pedantic tags," \
  "$(grep -cE '^[EW]: ' "$WORK/lintian.txt") errors and warnings"

# The source's own checks, debian/copyright's patterns among them, which a binary build's .changes
# does not reach.
"$ROOT/scripts/check-source-package.sh" || fail "lintian on the source package"

dpkg-deb -x "$PACKAGE" "$WORK/root"
# Each program, hub and pack as installed: PIE, stack protector, fortified functions, read-only
# relocations bound at start. Debian 12's flags have no control-flow protection (-fcf-protection
# came with a later dpkg), so that check is left out.
checked=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file")" = $'\177ELF' ] || continue
  checked=$((checked + 1))
  hardening-check --quiet --nocfprotection "$file" >"$WORK/hardening.txt" 2>&1 \
    || fail "hardening-check: $(tr '\n' ' ' <"$WORK/hardening.txt")"
done < <(find "$WORK/root/usr/lib/vexa" -type f -print0)
[ "$checked" -gt 0 ] || fail "no program in the package"
echo "check-package: hardening-check: $checked programs, hubs and packs"

appstreamcli validate-tree --no-net --pedantic "$WORK/root" >"$WORK/appstream.txt" 2>&1 \
  || { cat "$WORK/appstream.txt" >&2; fail "appstreamcli validate-tree failed"; }
for page in "$WORK"/root/usr/share/man/man1/*.1.gz; do
  problems="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$problems" ] || fail "$(basename "$page"): $problems"
done

if [ "$failures" -ne 0 ]; then
  echo "check-package: $failures failed" >&2
  exit 1
fi
echo "check-package: $(basename "$PACKAGE") is lintian clean and hardened, its metainfo and manual pages in order" \
  "($(dpkg-deb -f "$PACKAGE" Installed-Size) KiB installed)"
