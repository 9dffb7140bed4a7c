#!/usr/bin/env bash
# The window made larger, as a person with a large screen would use it: enlarged to 1260 x 980
# under Xvfb on a screen large enough, screenshots of the run lengths and of the width view
# (the chart's axes, the readout naming its numbers, the whole report) into docs/screens/.
# Usage: tools/screens-large.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
out=docs/screens
mkdir -p "$out"
source tools/xwindow.sh
xvfb_screen="-screen 0 1400x1050x24"
if [ -z "${STRUKTON_IN_XVFB:-}" ]; then
  bash tools/install-deps.sh xdotool
  cmake --build "$build" --target strukton grab
fi
in_xvfb "$0" "$@"
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

start_window "$build/strukton"
trap stop_window EXIT
sleep 1
# Into the screen's corner first, so the whole window is on the screen.
xdotool windowmove --sync "$win" 0 0 || true
xdotool windowsize --sync "$win" 1260 980 || true
sleep 1

shot() { sleep 0.8; "$build/grab" "$out/$1.png" "$win"; echo "$out/$1.png"; }
menu() { xdotool key --window "$win" "alt+$1"; sleep 0.4; xdotool key --window "$win" "$2"; }
# The pointer over the chart, so the readout shows: at a share of its width and height of
# the chart's box, which begins 24 pixels from the left and 192 below the menu bar.
point() {
  local geometry w h
  geometry=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ {print $2}')
  w=${geometry%x*}; h=${geometry#*x}
  xdotool mousemove --window "$win" $((24 + 64 + (w - 24 - 64 - 40) * $1 / 100)) \
    $((212 + (h - 212 - 300) * $2 / 100))
  sleep 0.3
}

# The run lengths over the whole sequence: a click on "Ende =" gives it the keyboard, End
# moves it to 4000.
menu a l
xdotool mousemove --window "$win" 300 156; sleep 0.2; xdotool click 1; sleep 0.3
xdotool key --window "$win" End
point 8 70; shot large-runs
menu s b; point 12 40; shot large-widths
