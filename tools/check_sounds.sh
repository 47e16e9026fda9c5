#!/usr/bin/env bash
# Renders the music and sound effects from their note data (tools/sound/) in a
# scratch folder and checks that the committed OGG files in assets/Sounds/ are
# exactly what the sources make, with no clip missing and none left over.
set -eu
SRC=$(cd "$(dirname "$0")/.." && pwd)
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
python3 "$SRC/tools/sound/build.py" --out "$TMP/Sounds" >/dev/null
if ! diff -r "$SRC/assets/Sounds" "$TMP/Sounds"; then
  echo "assets/Sounds differs from what tools/sound/ renders: run python3 tools/sound/build.py" >&2
  exit 1
fi
echo "rendered sounds match the committed ones"
