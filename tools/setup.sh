#!/usr/bin/env bash
# Installs what is missing (Debian packages), configures and builds.
#   tools/setup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
PKGS="cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      nlohmann-json3-dev libssl-dev libcurl4-openssl-dev libspdlog-dev libgtest-dev libgmock-dev
      libbenchmark-dev fonts-dejavu-core fonts-noto-cjk xvfb xdotool openssl python3 librsvg2-bin"
missing=""
for p in $PKGS; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LOOPLINE_CMAKE_ARGS:-}
cmake --build "$BUILD" -j"$(nproc)"
