# Sourced by the scripts that drive the real window: `in_xvfb "$0" "$@"` re-runs the script
# under Xvfb once; `start_window BUILD` starts Strukton and sets $pid and $win (its X id).

in_xvfb() {
  if [ -z "${STRUKTON_IN_XVFB:-}" ]; then
    STRUKTON_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
  fi
}

start_window() {
  "$1/strukton" &
  pid=$!
  win=""
  for _ in $(seq 50); do
    win=$(xdotool search --name '^Strukton$' 2>/dev/null | head -n1 || true)
    [ -n "$win" ] && break
    sleep 0.2
  done
  if [ -z "$win" ]; then
    echo "FAIL: the window did not appear" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
}
