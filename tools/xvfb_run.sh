#!/usr/bin/env bash
# Runs a command on a virtual display of its own (Xvfb, 1400 x 2000) with
# SDL's video driver left to choose X11, and exits with the command's status.
#   tools/xvfb_run.sh COMMAND [ARG ...]
set -u
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 0; }
DISP=""
for n in $(seq 121 160); do [ -e /tmp/.X$n-lock ] || { DISP=:$n; break; }; done
[ -n "$DISP" ] || { echo "no free display number"; exit 1; }
Xvfb "$DISP" -screen 0 1400x2000x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
trap 'kill $XPID 2>/dev/null' EXIT
for i in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${DISP#:}" ] && break; sleep 0.1; done
DISPLAY=$DISP env -u SDL_VIDEODRIVER "$@"
