#!/usr/bin/env bash
# Builds the game as the README's main command does (no developer tools) and
# checks that nothing of the developer panel is inside, and that neither the
# preference "dev_panel" nor LOOPLINE_DEV_PANEL switches anything on (the
# panel, or the puzzle's test mode).
#   tools/check_player_build.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-player}
LOOPLINE_CMAKE_ARGS="${LOOPLINE_CMAKE_ARGS:-} -DLOOPLINE_BUILD_TESTS=OFF -DLOOPLINE_BUILD_BENCH=OFF" tools/setup.sh "$BUILD"
exe="$BUILD/app/loopline"
if nm -C "$exe" | grep -q 'devtools::Cheat'; then
  echo "player build: the developer panel is compiled in" >&2
  exit 1
fi
if nm -C "$exe" | grep -q 'AdministratorManager::TestBuy'; then
  echo "player build: the administrator test hires are compiled in" >&2
  exit 1
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '{"dev_panel":1}' >"$data/prefs.json"
# The sandbox store is a developer setting: a player's build keeps the platform's store.
printf '{"store_sandbox_result":"success"}' >"$data/sdk_settings.json"
report=$(LOOPLINE_DEV_PANEL=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$exe" --headless --seconds 1 --data-dir "$data" --report - 2>/dev/null)
if ! python3 -c 'import json,sys; r=json.load(sys.stdin); sys.exit(0 if r.get("dev_tools") is False and r.get("dev_panel_allowed") is False and r.get("puzzle", {}).get("test_mode") is False and r.get("store", {}).get("bridge") == "unavailable" else 1)' <<<"$report"; then
  echo "player build: developer tools reported on: $report" >&2
  exit 1
fi
# A developer's way through the hidden panel (double tap, open, set coins,
# press D) changes nothing here: the run ends as one without that input.
input=tests/fixtures/devtools/panel_coins_and_drop.txt
for run in plain input; do
  d="$data/$run"
  mkdir -p "$d"
  printf '{"dev_panel":1}' >"$d/prefs.json"
  args=(--headless --seconds 5 --start-time 1767225600 --seed 7 --data-dir "$d" --report "$data/$run.json")
  [ "$run" = input ] && args+=(--input "$input")
  LOOPLINE_DEV_PANEL=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" "${args[@]}" >/dev/null 2>&1
done
if ! python3 - "$data/plain.json" "$data/input.json" <<'PY'
import json, sys
a, b = (json.load(open(p)) for p in sys.argv[1:3])
same = a["planets"] == b["planets"] and a["field"]["lots"] == b["field"]["lots"] and "dev_panel" not in b
sys.exit(0 if same else 1)
PY
then
  echo "player build: the developer panel's input changed the game" >&2
  exit 1
fi
echo "player build: no developer tools"
