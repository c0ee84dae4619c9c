#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVAREX_TESTS=OFF -DKOVAREX_BENCH=OFF
cmake --build build --target kovarex -j"$(nproc)"
exec ./build/app/kovarex
