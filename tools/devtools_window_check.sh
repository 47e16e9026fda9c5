#!/usr/bin/env bash
# Types into the developer panel's text field in a real window on a virtual
# display: the hidden double tap, the panel's "Panel" button, a click into
# planet 1's coin field, keys typed through the window's text input, the Set
# button; the report must show the typed coins. Then the window is closed.
#   tools/devtools_window_check.sh path/to/loopline
set -u
. "$(dirname "$0")/window_wait.sh"
BIN=$1
command -v xdotool >/dev/null || { echo "xdotool missing: skipped"; exit 0; }
# On a virtual display of its own.
[ -n "${LOOPLINE_ON_XVFB:-}" ] || exec "$(dirname "$0")/xvfb_run.sh" env LOOPLINE_ON_XVFB=1 "$0" "$@"
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
printf '{"dev_panel":1}' >"$DATA/prefs.json"
"$BIN" --data-dir "$DATA" --report "$DATA/report.json" >"$DATA/log.txt" 2>&1 &
GPID=$!
wait_for_window '^Loopline$' "$DATA/log.txt" $GPID || exit 1
sleep 2
# Canvas points (1080 x 1920, origin lower left) in the 540 x 960 window.
click() { xdotool mousemove --window "$WIN" $(($1 / 2)) $(((1920 - $2) / 2)) click 1; }
click 55 1685; sleep 0.15; click 55 1685; sleep 0.5
click 125 1565; sleep 0.5
click 409 1550; sleep 0.3
xdotool type --window "$WIN" --delay 60 "4321"
sleep 0.3
click 629 1550; sleep 0.5
python3 "$(dirname "$0")/xclose.py" "$WIN"
for i in $(seq 1 50); do kill -0 $GPID 2>/dev/null || break; sleep 0.2; done
if kill -0 $GPID 2>/dev/null; then echo "window did not close"; kill $GPID; exit 1; fi
wait $GPID
RC=$?
[ $RC -eq 0 ] || { echo "exit status $RC"; cat "$DATA/log.txt"; exit 1; }
python3 - "$DATA/report.json" <<'PY' || { grep -i cheat "$DATA/log.txt"; exit 1; }
import json, sys
r = json.load(open(sys.argv[1]))
coins = r["planets"][0]["coins"]
if coins != 4321:
    print("planet 1 has %r coins, not the 4321 typed; panel: %r" % (coins, r.get("dev_panel")))
    sys.exit(1)
PY
echo "typed into the developer panel in a real window"
