#!/usr/bin/env bash
# Builds the suite's source package as an archive's build daemon does, in a clean Debian of this
# machine's release, and installs, removes and purges the result there:
#  - a minimal root (mmdebstrap's buildd variant: the essential packages and build-essential) from
#    Debian's archive, nothing of this machine in it;
#  - the source package made from this checkout (scripts/make-source-package.sh), its build
#    dependencies installed from the .dsc alone (`apt-get build-dep`);
#  - unpacked and built (`dpkg-buildpackage -us -uc -b`) without network, by an account with no home;
#  - built a second time in another folder, with another umask and time zone: the two builds'
#    packages must be the same bytes (diffoscope tells the differences when they are not);
#  - the package installed with apt, each command answering --version, removed (only its conffile
#    left) and purged (nothing of it left).
# Each step's time is printed. Downloads from Debian's mirror, so CI does not run it. Needs root.
# Usage: scripts/check-clean-build.sh [work folder, default /var/tmp/vexa-cleanbuild]
# The work folder keeps the downloaded root (<release>-buildd.tar) between runs; its root/ and the
# log (clean-build.log) are made anew each run. VEXA_JOBS caps the build's parallel jobs (default:
# the processors); VEXA_REPRODUCE=0 leaves the second build out.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WORK="$(readlink -m "${1:-/var/tmp/vexa-cleanbuild}")"
MIRROR="${VEXA_DEBIAN_MIRROR:-http://deb.debian.org}"
JOBS="${VEXA_JOBS:-$(nproc)}"
[ "$(id -u)" = 0 ] || { echo "check-clean-build: needs root (chroot, mounts)" >&2; exit 2; }
case "$WORK" in "$ROOT"|"$ROOT"/*) echo "check-clean-build: keep the root out of the repository" >&2; exit 2 ;; esac
# Its own tools, which neither the build nor the tests need.
command -v mmdebstrap >/dev/null || apt-get install -y -qq mmdebstrap >/dev/null
command -v diffoscope >/dev/null || apt-get install -y -qq --no-install-recommends diffoscope-minimal >/dev/null
for tool in mmdebstrap unshare diffoscope; do
  command -v "$tool" >/dev/null || { echo "check-clean-build: $tool not found" >&2; exit 2; }
done
# shellcheck source=/dev/null
release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
[ -n "$release" ] || { echo "check-clean-build: /etc/os-release names no release" >&2; exit 2; }
mkdir -p "$WORK"
LOG="$WORK/clean-build.log"
: >"$LOG"
started=$SECONDS
step_started=$SECONDS
step() {
  echo "check-clean-build: $* ($((SECONDS - step_started)) s)" | tee -a "$LOG"
  step_started=$SECONDS
}
failed() {
  echo "check-clean-build: $*" | tee -a "$LOG" >&2
  tail -40 "$LOG" >&2
  exit 1
}

tarball="$WORK/$release-buildd.tar"
if [ ! -f "$tarball" ]; then
  mmdebstrap --variant=buildd --mode=root --format=tar "$release" "$tarball.part" \
    "deb $MIRROR/debian $release main" "deb $MIRROR/debian $release-updates main" \
    "deb $MIRROR/debian-security $release-security main" >>"$LOG" 2>&1 || failed "mmdebstrap failed"
  mv "$tarball.part" "$tarball"
  step "made a minimal $release root from $MIRROR"
fi

TARGET="$WORK/root"
unmount() {
  for point in dev/pts dev proc; do
    if mountpoint -q "$TARGET/$point"; then umount -l "$TARGET/$point"; fi
  done
  return 0
}
unmount
rm -rf "$TARGET"
mkdir -p "$TARGET"
tar -xf "$tarball" -C "$TARGET"
trap unmount EXIT
mount -t proc proc "$TARGET/proc"
mount --bind /dev "$TARGET/dev"
mount --bind /dev/pts "$TARGET/dev/pts"
cp /etc/resolv.conf "$TARGET/etc/resolv.conf"
in_root() { chroot "$TARGET" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }

# The source package alone goes into the root, as the archive hands it to its build daemons.
mkdir -p "$TARGET/src"
dsc="$("$ROOT/scripts/make-source-package.sh" "$TARGET/src")"
dsc_name="$(basename "$dsc")"
version="$(sed -n 's/^Version: //p' "$dsc")"
architecture="$(in_root dpkg --print-architecture)"
step "made the source package $dsc_name"

in_root apt-get update >>"$LOG" 2>&1 || failed "apt-get update failed"
in_root apt-get build-dep -y --no-install-recommends "/src/$dsc_name" >>"$LOG" 2>&1 \
  || failed "apt-get build-dep of the .dsc failed"
step "installed the build dependencies of $dsc_name"

# An account with no home, as the build daemons' (sbuild's) is: the build writes nowhere but its folder.
echo "builder:x:2000:2000:package builder:/nonexistent:/usr/sbin/nologin" >>"$TARGET/etc/passwd"
echo "builder:x:2000:" >>"$TARGET/etc/group"
# Builds in <folder> without network, as builder, with the umask and time zone given.
build() {
  local folder="$1" umask="$2" zone="$3"
  mkdir -p "$TARGET$folder"
  chown 2000:2000 "$TARGET$folder"
  unshare --net chroot --userspec=2000:2000 "$TARGET" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/nonexistent LANG=C.UTF-8 TZ="$zone" sh -c "umask $umask && cd '$folder' &&
      dpkg-source -x '/src/$dsc_name' source && cd source && dpkg-buildpackage -us -uc -b -j$JOBS" >>"$LOG" 2>&1
}
build /build/first 022 UTC || failed "the build failed"
step "built without network as an account with no home, $JOBS jobs"
deb="vexa-suite_${version}_$architecture.deb"
dbgsym="vexa-suite-dbgsym_${version}_$architecture.deb"
[ -f "$TARGET/build/first/$deb" ] || failed "the build made no $deb"
[ -d "$TARGET/nonexistent" ] && failed "the build made the account's home /nonexistent"

if [ "${VEXA_REPRODUCE:-1}" != 0 ]; then
  build /build/the-second-build-in-a-longer-folder 002 Pacific/Kiritimati || failed "the second build failed"
  step "built a second time in another folder, umask and time zone"
  different=0
  for package in "$deb" "$dbgsym"; do
    if ! cmp -s "$TARGET/build/first/$package" "$TARGET/build/the-second-build-in-a-longer-folder/$package"; then
      different=1
      # The debug symbols' comparison can take an hour: it is cut off after ten minutes.
      timeout 600 diffoscope --text "$WORK/diffoscope-$package.txt" "$TARGET/build/first/$package" \
        "$TARGET/build/the-second-build-in-a-longer-folder/$package" >/dev/null 2>&1 || true
      echo "check-clean-build: $package differs between the builds: $WORK/diffoscope-$package.txt" | tee -a "$LOG" >&2
    fi
  done
  [ "$different" = 0 ] || failed "the builds are not reproducible"
  step "the two builds' packages are the same bytes ($(sha256sum "$TARGET/build/first/$deb" | cut -c1-16) for $deb)"
fi

# Installed as a user installs it: its dependencies from the archive.
in_root apt-get install -y "/build/first/$deb" >>"$LOG" 2>&1 || failed "apt-get install failed"
in_root dpkg -L vexa-suite | sort >"$WORK/files.txt"
for command in vexaplan Byx Byx_old qerdan suitelaunch suiteupdate; do
  in_root env QT_QPA_PLATFORM=offscreen HOME=/tmp "$command" --version >>"$LOG" 2>&1 \
    || failed "$command --version failed in the installed package"
done
step "installed with apt, $(wc -l <"$WORK/files.txt") paths; each command answers --version"

in_root dpkg --remove vexa-suite >>"$LOG" 2>&1 || failed "dpkg --remove failed"
left=()
while IFS= read -r path; do
  [ -e "$TARGET$path" ] && [ ! -d "$TARGET$path" ] && left+=("$path")
done <"$WORK/files.txt"
[ "${left[*]}" = "/etc/pam.d/byx" ] || failed "after removal left: ${left[*]:-nothing, not even the conffile}"
in_root dpkg --purge vexa-suite >>"$LOG" 2>&1 || failed "dpkg --purge failed"
left=()
while IFS= read -r path; do
  if [ -e "$TARGET$path" ] && { [ ! -d "$TARGET$path" ] || [[ "$path" == */vexa* ]]; }; then left+=("$path"); fi
done <"$WORK/files.txt"
[ ${#left[@]} = 0 ] || failed "after purging left: ${left[*]}"
[ -z "$(in_root dpkg-query -W -f='${Status}' vexa-suite 2>/dev/null)" ] || failed "dpkg still knows vexa-suite after purging"
step "removed (its conffile /etc/pam.d/byx left) and purged (nothing left)"
echo "check-clean-build: $dsc_name built, reproduced, installed, removed and purged in a clean $release in $((SECONDS - started)) s; log: $LOG"
