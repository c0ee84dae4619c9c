#!/usr/bin/env bash
# Installs what is missing, builds Kovarex in Release and writes the Debian
# package build-package/kovarex_<version>_amd64.deb (or into the build folder
# given as the argument).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
bash scripts/install-deps.sh
# Debian's hardening (stack protector, fortified functions, position-independent
# code, read-only relocations bound at start) on top of the project's flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVAREX_TESTS=OFF -DKOVAREX_BENCH=OFF
cmake --build "$build" --target kovarex kovarex-scenario -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/kovarex_*_amd64.deb
