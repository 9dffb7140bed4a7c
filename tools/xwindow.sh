# The one way the scripts put Strukton's window on a display. Source it, then:
#   in_xvfb "$0" "$@"       re-runs the calling script once under Xvfb, on a 1024 x 768 screen
#                           of its own (call it before any cd: it runs "$0" again);
#   start_window PROGRAM [ARGS]  starts PROGRAM (a strukton binary) with ARGS and waits until
#                           its window is mapped; sets $pid and $win (the window's X id);
#   wait_window SECONDS PID waits until a window titled "Strukton" (or "NAME – Strukton",
#                           with a file opened at the start) is mapped and sets $win;
#                           fails when PID ends first or the time is up;
#   stop_window             ends the program that start_window started.
# Every script runs the same Xvfb screen, so screenshots and timings compare.

xvfb_screen="-screen 0 1024x768x24"

in_xvfb() {
  if [ -z "${STRUKTON_IN_XVFB:-}" ]; then
    STRUKTON_IN_XVFB=1 exec xvfb-run -a -s "$xvfb_screen" bash "$@"
  fi
}

wait_window() {
  local seconds=$1 watch=$2 deadline
  deadline=$(($(date +%s) + seconds))
  win=""
  while [ "$(date +%s)" -lt "$deadline" ]; do
    # Only a mapped window counts: a grab or a key press before that finds nothing.
    win=$(xdotool search --onlyvisible --name '^(.+ – )?Strukton$' 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && return 0
    kill -0 "$watch" 2>/dev/null || { echo "FAIL: ended before the window appeared" >&2; return 1; }
    sleep 0.1
  done
  echo "FAIL: the window did not appear within $seconds s" >&2
  return 1
}

start_window() {
  "$@" &
  pid=$!
  if ! wait_window 10 "$pid"; then
    stop_window
    exit 1
  fi
}

stop_window() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
