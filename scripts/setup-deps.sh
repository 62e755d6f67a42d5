#!/usr/bin/env bash
# Installs the Debian packages Tallyforge needs to build, run and test.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6 libgl-dev
  libsqlcipher-dev sqlcipher
  libxlsxwriter-dev libfreexl-dev libzip-dev
  libshp-dev mdbtools-dev
  libsodium-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-cjk fonts-arphic-ukai qt6-translations-l10n
  xdg-utils poppler-utils
)
# LibreOffice converts old .xls workbooks so that their number formats and
# formula results are read; the program and its tests work without it.
if [ "${WITH_LIBREOFFICE:-0}" = "1" ]; then
  PKGS+=(libreoffice-calc-nogui)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
