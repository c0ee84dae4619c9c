#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Skips apt-get altogether when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libstb-dev libgif-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation libfreetype-dev
  xvfb xauth xdotool xclip x11-utils imagemagick
  desktop-file-utils appstream man-db dpkg-dev file lintian jq
  gettext qt6-translations-l10n poppler-utils
  libeigen3-dev ngspice
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
