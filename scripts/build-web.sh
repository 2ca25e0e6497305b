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

packages=(emscripten cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "==> installing ${missing[*]}"
    if [[ $EUID -eq 0 ]]; then
        sudo=()
    elif command -v sudo >/dev/null; then
        sudo=(sudo)
    else
        die "missing packages (${missing[*]}) and neither root nor sudo to install them"
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || die "apt-get update failed"
    "${sudo[@]}" apt-get install -y -q "${missing[@]}" || die "installing ${missing[*]} failed"
fi

# Debian's emscripten finds its JavaScript modules where Debian's node looks; a
# node from elsewhere needs to be told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
echo "==> building the page in build/web"
emcmake cmake -S . -B build/web-engine -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZORBEL_WEB_OUTPUT="$PWD/build/web" >/dev/null || die "cmake failed"
cmake --build build/web-engine -j "$(nproc)" || die "the build failed"
echo "==> build/web: $(du -sh build/web | cut -f1)"
