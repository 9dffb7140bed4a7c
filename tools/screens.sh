#!/usr/bin/env bash
# Drives the real window under Xvfb from the keyboard, as a person would, and saves a
# screenshot of each view to docs/screens/. Usage: tools/screens.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
out=docs/screens
mkdir -p "$out"
bash tools/install-deps.sh xdotool
source tools/xwindow.sh
in_xvfb "$0" "$@"

start_window "$build"
trap 'kill $pid 2>/dev/null || true' EXIT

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
# The run lengths of the Arecibo message over the whole sequence, with the comparison with
# chance: a click on "Ende =" gives it the keyboard, End moves it to 4000.
menu d a; menu a l; menu a z
xdotool mousemove --window "$win" 300 156; sleep 0.2; xdotool click 1; sleep 0.3
xdotool key --window "$win" End; shot chance-runs
