#!/usr/bin/env bash
# A run on the folder returning_save writes starts without the first-play
# tutorial; a run on a fresh folder starts with it.
#   tools/check_returning_save.sh RETURNING_SAVE LOOPLINE ASSETS
set -eu
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$1" "$TMP/back" "$3" >/dev/null
"$2" --headless --seconds 2 --seed 1 --assets "$3" --data-dir "$TMP/back" --report "$TMP/back.json" 2>/dev/null
mkdir -p "$TMP/new"
"$2" --headless --seconds 2 --seed 1 --assets "$3" --data-dir "$TMP/new" --report "$TMP/new.json" 2>/dev/null
python3 - "$TMP/back.json" "$TMP/new.json" <<'PY'
import json, sys
back, new = (json.load(open(p)) for p in sys.argv[1:3])
assert back["guide"]["running"] is None and back["guide"]["record"]["101"] == -1, back["guide"]
assert not back["guide"]["mask"], back["guide"]
assert new["guide"]["running"]["id"] == 101 and new["guide"]["mask"], new["guide"]
print("a returning player's save skips the first-play tutorial; a fresh folder meets it")
PY
