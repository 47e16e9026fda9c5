#!/usr/bin/env bash
# Opens the game's window on a virtual display, checks it is mapped and shows
# the game, presses its close button (WM_DELETE_WINDOW) and expects a clean
# exit.
#   tools/window_check.sh path/to/loopline
set -u
. "$(dirname "$0")/window_wait.sh"
BIN=$1
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 0; }
command -v xdotool >/dev/null || { echo "xdotool missing: skipped"; exit 0; }
DATA=$(mktemp -d)
for n in $(seq 90 120); do [ -e /tmp/.X$n-lock ] || { DISP=:$n; break; }; done
Xvfb "$DISP" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null; rm -rf "$DATA"' EXIT
export DISPLAY=$DISP
unset SDL_VIDEODRIVER
sleep 1
"$BIN" --data-dir "$DATA" >"$DATA/log.txt" 2>&1 &
GPID=$!
wait_for_window '^Loopline$' "$DATA/log.txt" $GPID || exit 1
sleep 1
# The window carries the game's icon (drawn by the art pipeline).
if command -v xprop >/dev/null; then
  xprop -id "$WIN" _NET_WM_ICON 2>/dev/null | grep -q "^_NET_WM_ICON(CARDINAL)" ||
    { echo "the window has no icon"; kill $GPID; exit 1; }
fi
# The window shows the game (pictures and text), not an empty surface.
COLOURS=$(python3 "$(dirname "$0")/xshot.py" "$WIN" "$DATA/window.png" 2>&1)
[ "${COLOURS:-0}" -gt 50 ] 2>/dev/null ||
  { echo "the window shows nothing like the game (${COLOURS} colours)"; kill $GPID; exit 1; }
python3 "$(dirname "$0")/xclose.py" "$WIN"
for i in $(seq 1 50); do kill -0 $GPID 2>/dev/null || break; sleep 0.2; done
if kill -0 $GPID 2>/dev/null; then echo "window did not close"; kill $GPID; exit 1; fi
wait $GPID
RC=$?
[ $RC -eq 0 ] || { echo "exit status $RC"; cat "$DATA/log.txt"; exit 1; }
echo "window opened and closed cleanly"
