#!/usr/bin/env bash
# Installs the Debian 12 packages the suite builds and tests with.
# The build's own are debian/control's Build-Depends, installed from it (`apt-get build-dep` of this
# checkout): they are named there alone. TEST_PACKAGES adds what only the tests, benchmarks and
# checks need.
# Idempotent and quiet when everything is already present.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

TEST_PACKAGES=(
  ccache git
  libqt5sql5-sqlite sqlite3
  libgl1-mesa-dri mesa-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-dejavu-core libxcb1-dev adwaita-icon-theme
  openbox xdotool x11-utils  # tests: a window manager, keys typed through the X server as a user types them, and xprop
  python3-pyftpdlib python3-aiosmtpd openssl
  python3-openssl  # tests: pyftpdlib's TLS, for the sharing server that requires it
  admesh assimp-testmodels assimp-utils libassimp-dev
  python3-pydicom python3-numpy python3-vtk9 dcmtk libdcmtk-dev
  python3-scipy  # benchmarks only: the reference resampling of a tilted series
  clang libclang-rt-14-dev
  lld  # scripts/build.sh links with it; the package does not
  libboost-graph-dev libcgal-demo
  libembree-dev libmeshoptimizer-dev  # benchmarks only: the reference BVH build and simplifier
  libmagick++-6.q16-dev  # benchmarks only: ImageMagick's picture turn timed in process
  libxml2-utils pngcheck xorriso imagemagick qt5-image-formats-plugins xdg-utils shared-mime-info
  faketime  # benchmarks only: the start-up bench runs the program on a calendar of its release year
  desktop-file-utils xdg-user-dirs  # the install check: the menu entries, the documents folder
  libfile-mimeinfo-perl  # xdg-open outside a desktop session: the file types of shared-mime-info
  poppler-utils qpdf fonts-urw-base35 plasma-workspace-wallpapers libvips-tools
  libsane1 sane-utils  # scanning; the tests use the test and pnm backends and scanimage
  lftp  # benchmarks only: the reference mirror of the FTP exchange
  unrtf  # tests: a reader of the notes' RTF other than our own
  python3-gi gir1.2-glib-2.0  # tests: GLib, the desktop's reader of its recent files
  zip unzip  # Info-ZIP: packages and backups the suite updater's tests make and check
  locales  # tests: numbers written under German and Italian C locales
  time  # benchmarks only: the peak memory of Info-ZIP's unzip
  libpam-pwdfile pamtester  # tests: a private PAM configuration with a password file, and a second opinion on it
  file lintian appstream man-db  # the package check: lintian, the metainfo validated, the manual pages rendered
  devscripts  # hardening-check: the package's programs and libraries hardened
)

missing=()
for p in "${TEST_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# dpkg-buildpackage's own check of Build-Depends (dpkg-dev may itself be missing yet).
build_met=1
(cd "$ROOT" && dpkg-checkbuilddeps) >/dev/null 2>&1 || build_met=0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -gt 0 ] || [ "$build_met" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  if [ "$build_met" = 0 ]; then
    echo "Installing debian/control's Build-Depends"
    $SUDO apt-get build-dep -y -qq --no-install-recommends "$ROOT" >/dev/null
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi

# The tests write numbers under these C locales: without them setlocale fails and the check is empty.
LOCALES=(de_DE.UTF-8 it_IT.UTF-8 en_US.UTF-8)
absent=()
for l in "${LOCALES[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "$(echo "$l" | sed 's/UTF-8/utf8/')"; then absent+=("$l"); fi
done
if [ ${#absent[@]} -gt 0 ]; then
  for l in "${absent[@]}"; do
    $SUDO sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  done
  $SUDO locale-gen >/dev/null
fi
