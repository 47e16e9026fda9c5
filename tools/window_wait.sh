# Sourced by the window checks: waits up to 10 s for a window whose title
# matches, sets WIN to its id and returns 0; without one it prints the log
# given, kills the process given and returns 1.
#   wait_for_window TITLE_REGEX LOGFILE PID || exit 1
wait_for_window() {
  WIN=""
  for _ in $(seq 1 50); do
    WIN=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$WIN" ] && return 0
    sleep 0.2
  done
  echo "no window appeared"
  cat "$2"
  kill "$3" 2>/dev/null
  return 1
}
