#!/usr/bin/env bash
# Starts Strukton. Without a display it starts it under Xvfb, waits until the window is up,
# and saves a screenshot so that a headless set-up can be checked. Usage: tools/run.sh [BUILD]
set -euo pipefail
build=${1:-build}

source "$(dirname "$0")/xwindow.sh"
if [ -z "${STRUKTON_IN_XVFB:-}" ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/strukton"
  fi
  echo "No display: running Strukton under Xvfb and saving a screenshot to $build/strukton.png"
  cmake --build "$build" --target grab >/dev/null   # the screenshot tool, only needed here
  in_xvfb "$0" "$@"
fi

start_window "$build/strukton"
sleep 1   # let it paint its first frame
"$build/grab" "$build/strukton.png" "$win"
stop_window
