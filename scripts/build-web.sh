#!/usr/bin/env bash
# Builds the web page into build/web: the engine compiled to WebAssembly with
# Debian's emscripten, installed first when missing, and the page's files.
# Serve it with any static file server, e.g. python3 -m http.server in build/web;
# cmake --install build/web-engine --prefix PREFIX puts it in PREFIX/share/zorbel/web.
set -euo pipefail
cd "$(dirname "$0")/.."

die() {
    echo "build-web: $*" >&2
    exit 1
}

bash scripts/install-missing.sh emscripten cmake ninja-build || die "emscripten could not be installed"

# Debian's emscripten finds its JavaScript modules where Debian's node looks; a
# node from elsewhere needs to be told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
echo "==> building the page in build/web"
emcmake cmake -S . -B build/web-engine -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZORBEL_WEB_OUTPUT="$PWD/build/web" >/dev/null || die "cmake failed"
cmake --build build/web-engine -j "$(nproc)" || die "the build failed"
echo "==> build/web: $(du -sh build/web | cut -f1)"
