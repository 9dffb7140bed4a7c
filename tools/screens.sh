#!/usr/bin/env bash
# Drives the real window under Xvfb from the keyboard, as a person would, and saves a
# screenshot of each view to docs/screens/. Usage: tools/screens.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
out=docs/screens
mkdir -p "$out"
source tools/xwindow.sh
if [ -z "${STRUKTON_IN_XVFB:-}" ]; then
  bash tools/install-deps.sh xdotool
  cmake --build "$build" --target strukton grab
fi
in_xvfb "$0" "$@"

start_window "$build/strukton"
trap stop_window EXIT

sleep 1

shot() { sleep 0.8; "$build/grab" "$out/$1.png" "$win"; echo "$out/$1.png"; }
menu() { xdotool key --window "$win" "alt+$1"; sleep 0.4; xdotool key --window "$win" "$2"; }

shot raster
menu a l; shot runs
menu a t; shot temperature
menu a w; shot distances
menu a a; shot autocorrelation
menu s m; shot pattern
menu a s; menu d z; shot random-raster
