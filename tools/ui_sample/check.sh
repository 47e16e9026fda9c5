#!/usr/bin/env bash
# Opens the UI sample on a virtual display, clicks its button twice, taps the
# first scroll row and the red car, widens the window and clicks the button
# again in its letterboxed place, and expects the clicks in its log; saves a
# screenshot of the display next to the log (kept only in a given out-dir; a
# folder of its own is removed at the end, passed or failed).
#   tools/ui_sample/check.sh path/to/ui_sample [out-dir]
set -u
. "$(dirname "$0")/../window_wait.sh"
BIN=$1
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 0; }
command -v xdotool >/dev/null || { echo "xdotool missing: skipped"; exit 0; }
KEEP=${2:-}
OUT=${2:-$(mktemp -d)}
mkdir -p "$OUT"
for n in $(seq 90 140); do [ -e /tmp/.X$n-lock ] || { DISP=:$n; break; }; done
Xvfb "$DISP" -screen 0 800x1100x24 >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null; [ -n "$KEEP" ] || rm -rf "$OUT"' EXIT
export DISPLAY=$DISP
unset SDL_VIDEODRIVER
sleep 1
"$BIN" --width 540 --height 960 >"$OUT/log.txt" 2>&1 &
SPID=$!
wait_for_window '^Loopline UI sample$' "$OUT/log.txt" $SPID || exit 1
sleep 1
# The window shows the 1080 x 1920 canvas at half size: window (x, y) is
# canvas (2x, 1920 - 2y).
click() { xdotool mousemove --window "$WIN" "$1" "$2" click 1; sleep 0.4; }
click 270 230   # the button at canvas (540, 1460)
click 270 230
click 270 505   # first scroll row at canvas (540, 910)
click 90 405    # the red car at canvas (180, 1110)
# Widened to 800 x 960 the canvas keeps its half size, letterboxed between
# bars 130 pixels wide: the button is now at window (400, 230).
xdotool windowsize "$WIN" 800 960
sleep 1
click 400 230
command -v import >/dev/null && import -window root "$OUT/screen.png"
kill $SPID
wait $SPID 2>/dev/null
FAIL=0
for want in "ButtonClick clicked 3" "Row clicked 1" "Picked Car0"; do
  grep -q "$want" "$OUT/log.txt" || { echo "missing: $want"; FAIL=1; }
done
[ $FAIL = 0 ] && echo "ui sample ok"
[ $FAIL = 0 ] || cat "$OUT/log.txt"
exit $FAIL
