#!/usr/bin/env bash
# Installs what the browser edition's build and tests need: Debian's emscripten
# and stb headers, Chromium, Xvfb and Node.js with npm. A Node.js that is already
# installed (from whatever source) is kept. Skips apt-get when nothing is missing.
set -euo pipefail

packages=(emscripten libstb-dev chromium xvfb xauth fonts-liberation python3 cmake ninja-build)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
