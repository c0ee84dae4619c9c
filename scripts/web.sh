#!/usr/bin/env bash
# The browser edition: installs what is missing (the Debian packages of
# scripts/install-web-deps.sh, the npm packages of web/), builds build-web/site/
# and serves it on http://127.0.0.1:8080 until Ctrl+C.
#   bash scripts/web.sh --build-only   stops after the build
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=1 ;;
    *) echo "usage: bash scripts/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done

bash scripts/install-web-deps.sh
# esbuild, which bundles the page's modules, as web/package-lock.json locks it;
# installed again only when the lockfile changed since.
if [ ! -e web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
# Debian's emscripten finds its Node.js modules (acorn and others) here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)"
echo "build-web/site/: $(du -cb build-web/site/* | tail -n 1 | cut -f 1) bytes"

((build_only)) && exit 0
echo "Kovarex on http://127.0.0.1:8080 (Ctrl+C stops)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
