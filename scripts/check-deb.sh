#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 and starts each installed program there: a minimal
# bookworm root (mmdebstrap's minbase, nothing of the build machine in it) gets the package with
# `apt install ./<package>.deb`, then a new account starts every program offscreen on a file given on
# its command line until its window shows, and quits. A missing run-time dependency or file of the
# package shows here and not on the build machine, which has the build's packages.
# Downloads from Debian's mirror, so it is not part of CI. Needs root (chroot, mounts).
# Usage: scripts/check-deb.sh <package.deb> [work folder, default /var/tmp/vexa-debroot]
# The work folder keeps the downloaded root (bookworm.tar) between runs; root/ is made anew each run.
# VEXA_APT_OPTIONS=--no-install-recommends installs the package's dependencies without its recommends.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGE="$(readlink -f "${1:?package .deb}")"
WORK="$(readlink -m "${2:-/var/tmp/vexa-debroot}")"
MIRROR="${VEXA_DEBIAN_MIRROR:-http://deb.debian.org}"
[ "$(id -u)" = 0 ] || { echo "check-deb: needs root (chroot)" >&2; exit 2; }
case "$WORK" in "$ROOT"|"$ROOT"/*) echo "check-deb: keep the root out of the repository" >&2; exit 2 ;; esac
command -v mmdebstrap >/dev/null || apt-get install -y mmdebstrap >/dev/null
mkdir -p "$WORK"
if [ ! -f "$WORK/bookworm.tar" ]; then
  mmdebstrap --variant=minbase --mode=root --format=tar bookworm "$WORK/bookworm.tar.part" \
    "deb $MIRROR/debian bookworm main" "deb $MIRROR/debian bookworm-updates main" \
    "deb $MIRROR/debian-security bookworm-security main"
  mv "$WORK/bookworm.tar.part" "$WORK/bookworm.tar"
fi

TARGET="$WORK/root"
unmount() {
  for point in dev/pts dev proc sys; do
    mountpoint -q "$TARGET/$point" && umount -l "$TARGET/$point"
  done
  return 0
}
unmount
rm -rf "$TARGET"
mkdir -p "$TARGET"
tar -xf "$WORK/bookworm.tar" -C "$TARGET"
trap unmount EXIT
mount -t proc proc "$TARGET/proc"
mount --rbind /sys "$TARGET/sys"
mount --bind /dev "$TARGET/dev"
mount --bind /dev/pts "$TARGET/dev/pts"
cp /etc/resolv.conf "$TARGET/etc/resolv.conf"

in_root() { chroot "$TARGET" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
cp "$PACKAGE" "$TARGET/tmp/"
in_root apt-get update -q >"$WORK/apt.log" 2>&1
# As a user installs it; VEXA_APT_OPTIONS=--no-install-recommends: the dependencies alone.
in_root sh -c "cd /tmp && apt install -y ${VEXA_APT_OPTIONS:-} ./$(basename "$PACKAGE")" 2>&1 | tee -a "$WORK/apt.log" | tail -15
dpkg-deb -I "$PACKAGE" >"$WORK/dpkg-deb-I.txt"
# Every program, hub and pack finds the libraries it links.
# shellcheck disable=SC2016 # expanded in the root
missing="$(in_root sh -c 'for f in /usr/lib/vexa/*; do [ -f "$f" ] && head -c4 "$f" | grep -q ELF && ldd "$f" | grep "not found" | sed "s|^|$f: |"; done' || true)"
[ -z "$missing" ] || { echo "check-deb: libraries not found: $missing" >&2; exit 1; }

# The files the programs open, made here from the installed templates (the root has no sqlite3 or
# ImageMagick): an empty study and laboratory model, a force-system project with one record, a case
# of the older arch-diagram program.
FILES="$TARGET/home/files"
mkdir -p "$FILES"
printf 'VX`\006' >"$FILES/study.vexa"
printf 'QVS\000' >"$FILES/laboratory.qvr"
cp "$TARGET/usr/lib/vexa/Qerdan.new" "$FILES/plan.qerdan"
sqlite3 "$FILES/plan.qerdan" "INSERT INTO Progetto (NomeProgetto, DataCreazione, DataUltimaModifica, Note, ScalaImmagine,
  VettoriScala, assi_centro_x, assi_centro_y, assi_rotazione) VALUES ('Smoke plan', '', '', '', 1, 1, 0, 0, 0)"
"$ROOT/scripts/make-byx-old-case.sh" "$FILES/old" >/dev/null
sed -i "s|^Directory=$TARGET|Directory=|" "$FILES/old/Boot.ini"
in_root useradd --create-home --shell /bin/sh clinic
in_root chown -R clinic: /home/files

# The account's first start of each program, as in scripts/check-install.sh, from the menu's commands.
cat >"$TARGET/home/files/smoke.sh" <<'SMOKE'
set -u
export HOME=/home/clinic XDG_RUNTIME_DIR=/tmp/runtime-clinic
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd /home/files
failures=0
# What a program says when something it loads at run time is missing: a Qt plug-in, a library, the
# OpenGL driver (looked for on X only: offscreen has no OpenGL).
MISSING='driver not loaded|Cannot load library|cannot open shared object|Could not (load|find) the Qt platform|Could not initialize GLX|failed to load driver'
[ -n "${DISPLAY:-}" ] && MISSING="$MISSING|QOpenGLContext creation failed|QOpenGLWidget: Failed"
smoke() {
  expected="$1" logged="$2"
  shift 2
  if ! ZELK_SMOKE_QUIT="$expected" timeout 300 "$@" >smoke.log 2>&1 </dev/null; then
    echo "check-deb: $* did not show '$expected'" >&2
    tail -8 smoke.log >&2
    failures=$((failures + 1))
  elif [ -n "$logged" ] && ! grep -qF "$logged" smoke.log; then
    echo "check-deb: $* did not log '$logged'" >&2
    failures=$((failures + 1))
  elif grep -E "$MISSING" smoke.log >&2; then
    echo "check-deb: $* could not load all it needs" >&2
    failures=$((failures + 1))
  else
    echo "check-deb: ${QT_QPA_PLATFORM}: $* $(grep '^shown:' smoke.log | head -1)"
  fi
}
if [ -n "${DISPLAY:-}" ]; then
  # The programs with 3D views on an X server, drawing through the OpenGL driver the package brings
  # (Mesa's software renderer on Xvfb).
  export QT_QPA_PLATFORM=xcb
  smoke "study" "" vexaplan /home/files/study.vexa
  smoke "" "" Byx
  exit "$failures"
fi
export QT_QPA_PLATFORM=offscreen
for command in vexaplan Byx Byx_old qerdan suitelaunch suiteupdate; do
  "$command" --version >/dev/null 2>&1 || { echo "check-deb: $command --version failed" >&2; failures=$((failures + 1)); }
done
smoke "study" "" vexaplan /home/files/study.vexa
smoke "laboratory" "" vexaplan /home/files/laboratory.qvr
smoke "Vector calculator" "project loaded: Smoke plan" qerdan /home/files/plan.qerdan
smoke "Sample" "" Byx_old /home/files/old/Boot.ini
smoke "" "" vexa-byx
[ -f "$HOME/Documents/tByx/Database/Data.mdb" ] || { echo "check-deb: vexa-byx made no archive" >&2; failures=$((failures + 1)); }
smoke "" "" suitelaunch
smoke "" "" suiteupdate
for row in application/x-vexa-study:vexaplan.desktop application/x-vexa-laboratory-model:vexaplan.desktop \
    application/x-qerdan-project:vexa-qerdan.desktop; do
  answer="$(xdg-mime query default "${row%%:*}")"
  [ "$answer" = "${row#*:}" ] || { echo "check-deb: xdg-mime query default ${row%%:*} answered '$answer'" >&2; failures=$((failures + 1)); }
done
for row in study.vexa:application/x-vexa-study plan.qerdan:application/x-qerdan-project; do
  answer="$(xdg-mime query filetype "/home/files/${row%%:*}")"
  [ "$answer" = "${row#*:}" ] || { echo "check-deb: ${row%%:*} is '$answer'" >&2; failures=$((failures + 1)); }
done
exit "$failures"
SMOKE
as_clinic() { chroot --userspec=clinic:clinic "$TARGET" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
failed=0
as_clinic /bin/sh /home/files/smoke.sh || failed=$?
# Xvfb is the check's own, installed after the package's programs ran offscreen without it.
in_root apt-get install -y --no-install-recommends xvfb xauth >>"$WORK/apt.log" 2>&1
as_clinic xvfb-run -a -s "-screen 0 1280x1024x24" /bin/sh /home/files/smoke.sh || failed=$?
if [ "$failed" -eq 0 ]; then
  echo "check-deb: the package installs on Debian 12 and its programs start"
else
  echo "check-deb: failures (the root is kept in $TARGET)" >&2
  exit 1
fi
