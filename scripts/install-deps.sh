#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6opengl6-dev qt6-translations-l10n
  libfontconfig-dev libxcb1-dev
  libsqlite3-dev sqlite3
  libxlsxwriter-dev
  libgtest-dev libbenchmark-dev
  xlsx2csv poppler-utils
  fonts-noto-cjk
  oxygen-icon-theme
  qt6-charts-dev
  xvfb openbox xdotool x11-utils x11-xserver-utils imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
