#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Zorbel, builds it and then either
# starts the program (run) or runs every test (test).
set -euo pipefail

mode="${1:-}"
if [[ "$mode" != run && "$mode" != test ]]; then
    echo "usage: bash scripts/bootstrap.sh run|test" >&2
    exit 2
fi
cd "$(dirname "$0")/.."

step() { echo "==> $*"; }
die() {
    echo "bootstrap: $*" >&2
    exit 1
}

# The program needs the first two lines; its tests, benchmarks and fuzz targets the rest
# (the validators of the menu entry and the AppStream file, the package's tools,
# the browser the web page is tested in).
packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation
    nlohmann-json3-dev libcli11-dev help2man gettext)
[[ "$mode" == test ]] && packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
    parallel slurm-wlm munge strace
    desktop-file-utils appstream dpkg-dev
    chromium python3-websocket)
bash scripts/install-missing.sh "${packages[@]}" || die "the packages could not be installed"

# The web page first, so that the configuration below finds emscripten (the
# script installs it) and registers the browser test of the page.
if [[ "$mode" == test ]]; then
    bash scripts/build-web.sh || die "the web page could not be built"
fi

build=build/release
if [[ "$mode" == test ]]; then
    parts=(-DBUILD_TESTING=ON -DZORBEL_BENCH=ON)
else
    parts=(-DBUILD_TESTING=OFF -DZORBEL_BENCH=OFF)
fi
step "configuring in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBEL_GUI=ON "${parts[@]}" \
    >/dev/null || die "cmake failed"
step "building"
cmake --build "$build" -j "$(nproc)" || die "the build failed"

if [[ "$mode" == test ]]; then
    step "running every test"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)" ||
        die "tests failed"

    step "building the program and its tests with AddressSanitizer and UBSan"
    cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBEL_SANITIZE=ON \
        -DZORBEL_GUI=ON -DZORBEL_BENCH=OFF >/dev/null || die "cmake (sanitizers) failed"
    cmake --build build/sanitize -j "$(nproc)" || die "the sanitizer build failed"
    step "running the tests under the sanitizers"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" ||
        die "tests under the sanitizers failed"

    step "building the model and its tests with ThreadSanitizer"
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBEL_TSAN=ON \
        -DZORBEL_GUI=OFF -DZORBEL_BENCH=OFF >/dev/null || die "cmake (ThreadSanitizer) failed"
    cmake --build build/tsan -j "$(nproc)" || die "the ThreadSanitizer build failed"
    step "running the threaded walk, the worker pool, experiments side by side, the batch control's waits, a batch of them paused and given other jobs, the study runner, an 8-thread experiment, background saves and resumed experiments under ThreadSanitizer"
    TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure --no-tests=error \
        -j "$(nproc)" \
        -R 'ThreadsGiveBitIdenticalResults|WalkQueue|WorkerPool|ExperimentTest|ExperimentResumeTest|BackgroundSaves|BatchControlTest|ExperimentBatchTest|cli_evolve' ||
        die "a thread test failed under ThreadSanitizer"

    step "building the reader fuzz targets"
    CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZORBEL_FUZZ=ON -DBUILD_TESTING=OFF -DZORBEL_GUI=OFF -DZORBEL_BENCH=OFF >/dev/null ||
        die "cmake (fuzz targets) failed"
    cmake --build build/fuzz -j "$(nproc)" || die "the fuzz build failed"
    step "running the fuzz targets over their corpus"
    ctest --test-dir build/fuzz --output-on-failure -j "$(nproc)" || die "a fuzz corpus input failed"
    exit 0
fi

if [[ -x "$build/src/ui/zorbel" ]]; then
    step "starting Zorbel"
    exec "$build/src/ui/zorbel"
fi
die "the window was not built (are qt6-base-dev and qt6-svg-dev installed?)"
