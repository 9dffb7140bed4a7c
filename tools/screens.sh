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
# Settings of its own (the bit order of imports, the folder of the dialogs), so the pictures
# do not depend on the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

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
menu s b; shot widths
# The message in the picture view at zoom 5, where its 73 lines fill the box: the zoom box
# takes a click and the new value.
menu a b
xdotool mousemove --window "$win" 135 188; sleep 0.2; xdotool click 1; sleep 0.2
xdotool key --window "$win" ctrl+a; xdotool type --delay 50 5; shot picture
menu a s; menu d z; shot random-raster

# An imported file: the program's own licence read as bytes, at 8 symbols a line. The first
# column is the highest bit of every letter, never set in plain text.
# A fresh window: after the autocorrelation "Breite =" keeps its lower limit of 10.
stop_window
start_window "$build/strukton"
sleep 1
menu d i; sleep 1
xdotool type --delay 20 "$(realpath LICENSE)"; xdotool key Return; sleep 1
xdotool key Return; sleep 1                   # the start question: from symbol 0, as proposed
# "Breite =" down from 23 to 8 with 15 clicks on the left arrow of its scroll bar (twips / 15,
# below a menu bar of about 20 pixels), each on its own and not a double click.
xdotool mousemove --window "$win" 32 156; sleep 0.5
for _ in $(seq 15); do xdotool click 1; sleep 0.5; done
shot import
# The same file as a picture of 64 cells (8 bytes) a line: in the picture's panel a click on
# the left arrow of "Breite =" (8 to 7), six pages of 10 up with Page Down and three steps
# back (a scroll bar's Right arrow key counts down), then Bild again, which fits the zoom to
# the new lines.
menu a b
xdotool mousemove --window "$win" 32 156; sleep 0.3; xdotool click 1; sleep 0.3
for _ in $(seq 6); do xdotool key --window "$win" Next; done
for _ in $(seq 3); do xdotool key --window "$win" Right; done
menu a b; shot import-picture
# The run lengths of the Arecibo message over the whole sequence, with the comparison with
# chance: a click on "Ende =" gives it the keyboard, End moves it to 4000.
menu d a; menu a l; menu a z
xdotool mousemove --window "$win" 300 156; sleep 0.2; xdotool click 1; sleep 0.3
xdotool key --window "$win" End; shot chance-runs

# Walking through a file: the licence again, from byte 500 on (Gehe zu, in bytes) and lowest bit
# first, with the status line below the controls. The keys go through the X server, as a
# keyboard's.
stop_window
start_window "$build/strukton" "$(realpath LICENSE)"
sleep 1
xdotool key Return; sleep 1                   # the start question: from symbol 0, as proposed
xdotool mousemove --window "$win" 32 156; sleep 0.5
for _ in $(seq 15); do xdotool click 1; sleep 0.5; done
xdotool key ctrl+g; sleep 1
xdotool type --delay 20 "500"; xdotool key alt+b; sleep 0.3; xdotool key Return; sleep 0.5
menu d b; shot walk

# The overview of a file of five regions: random bytes, a picture 320 wide (one random line of
# 40 bytes again and again, so that its columns stand), zeros, text (the licence) and a
# picture 512 wide. Analyse › Übersicht by its access key Ü; the pointer then rests
# on the first picture, so that the readout names it.
regions=$(mktemp)
line=$(mktemp)
{
  head -c 70001 /dev/urandom
  head -c 40 /dev/urandom >"$line"; for _ in $(seq 1600); do cat "$line"; done
  head -c 50003 /dev/zero
  for _ in $(seq 30); do cat LICENSE; done | head -c 60007
  head -c 64 /dev/urandom >"$line"; for _ in $(seq 1000); do cat "$line"; done
} >"$regions"
stop_window
start_window "$build/strukton" "$regions"
sleep 1
xdotool key Return; sleep 1                   # the start question: from symbol 0, as proposed
menu a udiaeresis; sleep 2
xdotool mousemove --window "$win" 170 300; sleep 0.5; shot overview
rm -f "$regions" "$line"
