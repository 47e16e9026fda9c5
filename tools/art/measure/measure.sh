#!/usr/bin/env bash
# Builds and runs the art loading measurement (see docs/art.md).
set -eu
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
g++ -O2 -std=c++20 "$ROOT/tools/art/measure/measure.cpp" -o "$TMP/measure" $(pkg-config --cflags --libs sdl2 SDL2_image)
python3 "$ROOT/tools/art/build.py" --svg "$TMP/svg" --out "$TMP/png" >/dev/null
OUT=${1:-$TMP}
mkdir -p "$OUT"
"$TMP/measure" "$TMP/svg" "$TMP/png" "$OUT"
rsvg-convert -w 512 -h 512 -o "$OUT/vehicle_rsvg.png" "$TMP/svg/AutomobileSprite/11/auto_0_30.svg"
cp "$TMP/png/Scene/11.png" "$OUT/background_rsvg.png"
