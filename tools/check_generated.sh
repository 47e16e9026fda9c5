#!/usr/bin/env bash
# Regenerates the balance tables, the language texts and the pictures in a
# scratch copy of the repository and checks they match what is committed in
# assets/.
set -eu
SRC=$(cd "$(dirname "$0")/.." && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/assets"
cp -r "$SRC/tools" "$TMP/"
cp -r "$SRC/assets/Config" "$SRC/assets/info" "$TMP/assets/"
cd "$TMP"
python3 tools/balance/world.py >/dev/null
python3 tools/balance/features.py >/dev/null
python3 tools/balance/world.py >/dev/null
python3 tools/gen_texts.py >/dev/null
diff -r "$SRC/assets/Config" "$TMP/assets/Config"
diff -r "$SRC/assets/info" "$TMP/assets/info"
# Pictures: re-rendered from their sources with rsvg-convert.
python3 tools/art/build.py --out "$TMP/assets/Res" >/dev/null
diff -r "$SRC/assets/Res" "$TMP/assets/Res"
echo "generated tables, texts and pictures match the committed ones"
