#!/usr/bin/env bash
# Installs the Debian 12 packages the suite builds and tests with.
# Idempotent and quiet when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qtbase5-dev-tools libqt5opengl5-dev libqt5svg5-dev
  libqt5sql5-sqlite sqlite3 libsqlite3-dev qttools5-dev-tools qtkeychain-qt5-dev
  qttools5-dev  # qt5_add_translation: the translations compiled by the build
  qttranslations5-l10n  # Qt's own texts (standard buttons, file and print dialogs) in each language
  zlib1g-dev libglm-dev
  libdeflate-dev  # its fast check sum, in the study writer's deflate
  libisal-dev  # its fast inflate, in the study reader
  libpolyclipping-dev  # Clipper: the tooth contours of a jaw settled against each other
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri mesa-utils
  libcurl4-openssl-dev
  libssl-dev  # OpenSSL's signature check of update packages
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-dejavu-core libxcb1-dev adwaita-icon-theme
  openbox xdotool  # tests: a window manager, and keys typed through the X server as a user types them
  python3 python3-pyftpdlib python3-aiosmtpd openssl
  python3-openssl  # tests: pyftpdlib's TLS, for the sharing server that requires it
  admesh assimp-testmodels assimp-utils libassimp-dev
  python3-pydicom python3-numpy python3-vtk9 dcmtk libdcmtk-dev
  clang libclang-rt-14-dev lld
  libboost-graph-dev libcgal-demo
  libembree-dev libmeshoptimizer-dev  # benchmarks only: the reference BVH build and simplifier
  libmagick++-6.q16-dev  # benchmarks only: ImageMagick's picture turn timed in process
  libxml2-utils pngcheck xorriso imagemagick qt5-image-formats-plugins xdg-utils shared-mime-info
  faketime  # benchmarks only: the start-up bench runs the program on a calendar of its release year
  desktop-file-utils xdg-user-dirs  # the install check: the menu entries, the documents folder
  libfile-mimeinfo-perl  # xdg-open outside a desktop session: the file types of shared-mime-info
  poppler-utils qpdf fonts-urw-base35 plasma-workspace-wallpapers libvips-tools
  libsane-dev libsane1 sane-utils  # scanning; the tests use the test and pnm backends and scanimage
  libwmf-dev  # Windows metafile pictures
  lftp  # benchmarks only: the reference mirror of the FTP exchange
  unrtf  # tests: a reader of the notes' RTF other than our own
  zip unzip  # Info-ZIP: packages and backups the suite updater's tests make and check
  locales  # tests: numbers written under German and Italian C locales
  time  # benchmarks only: the peak memory of Info-ZIP's unzip
  libpam0g-dev  # the arch-diagram program's log-in
  libpam-pwdfile pamtester  # tests: a private PAM configuration with a password file, and a second opinion on it
  help2man  # the manual pages, made from the programs' --help
  dpkg-dev debhelper file lintian appstream man-db  # the package check: the package built (dpkg-buildpackage, dh), lintian, the metainfo validated, the manual pages rendered
  devscripts  # hardening-check: the package's programs and libraries hardened
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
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
