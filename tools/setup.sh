#!/usr/bin/env bash
# Installs what is missing (Debian packages), configures and builds.
#   tools/setup.sh [build-dir]
# Settings (environment):
#   LOOPLINE_DEV_TOOLS=ON   build the developer panel and its cheats (the test
#                           suite needs them); OFF, the default, builds a
#                           player's game. Always passed, so a build folder
#                           never keeps an earlier choice.
#   LOOPLINE_SANITIZE=ON    a clang build with ASan and UBSan over everything,
#                           plus the libFuzzer targets (installs clang and its
#                           sanitizer runtimes); no benchmarks.
#   LOOPLINE_CMAKE_ARGS     further CMake arguments.
#   LOOPLINE_JOBS           parallel build jobs (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
DEV_TOOLS=${LOOPLINE_DEV_TOOLS:-OFF}
SANITIZE=${LOOPLINE_SANITIZE:-OFF}
JOBS=${LOOPLINE_JOBS:-$(nproc)}
PKGS="cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libspdlog-dev libgtest-dev libgmock-dev
      libbenchmark-dev libicu-dev fonts-dejavu-core fonts-noto-cjk xvfb xdotool openssl python3 librsvg2-bin
      fluidsynth fluid-soundfont-gm vorbis-tools sox"
# clang with libFuzzer and the sanitizer runtimes; llvm for llvm-symbolizer.
[ "$SANITIZE" = ON ] && PKGS="$PKGS clang libclang-rt-dev llvm"
missing=""
for p in $PKGS; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
if [ "$SANITIZE" = ON ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" \
    -DLOOPLINE_SANITIZE=ON -DLOOPLINE_BUILD_FUZZ=ON -DLOOPLINE_BUILD_BENCH=OFF \
    -DLOOPLINE_DEV_TOOLS="$DEV_TOOLS" ${LOOPLINE_CMAKE_ARGS:-}
else
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOOPLINE_DEV_TOOLS="$DEV_TOOLS" ${LOOPLINE_CMAKE_ARGS:-}
fi
cmake --build "$BUILD" -j"$JOBS"
