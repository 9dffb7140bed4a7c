#!/usr/bin/env bash
# Starts Strukton. Without a display it starts it under Xvfb, waits until the window is up,
# and saves a screenshot so that a headless set-up can be checked.
set -euo pipefail
build=${1:-build}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/strukton"
fi

echo "No display: running Strukton under Xvfb and saving a screenshot to $build/strukton.png"
exec xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1/strukton" & pid=$!
  sleep 3
  "$1/grab" "$1/strukton.png"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' _ "$build"
