#!/usr/bin/env bash
# A person's round through the real window under Xvfb, by keyboard and mouse: type the bits
# "110", take them over, show the run lengths, copy the report through the clipboard, save
# the data file through the file dialog, draw a random sequence, load the file back, and
# check the report, the file and the loaded sequence; then find the width of the Arecibo
# message, switch the comparison with chance on, and click the first mark to see the raster
# at that width. Usage: tools/window-smoke.sh [BUILD]
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/xwindow.sh"
if [ -z "${STRUKTON_IN_XVFB:-}" ]; then
  bash "$(dirname "$0")/install-deps.sh" xdotool xclip
  cmake --build "$build" --target strukton
fi
in_xvfb "$0" "$@"

work=$(mktemp -d)
# Settings of the round's own (the folder of the dialogs), in the folder it removes at the end.
export XDG_CONFIG_HOME="$work/config"
start_window "$build/strukton"
trap 'stop_window; rm -rf "$work"' EXIT
sleep 0.5
# Real key presses to whatever has the keyboard: the window must take it by itself.
key() { xdotool key "$@"; sleep 0.3; }
# Places in the client area (twips / 15), below a menu bar of about 20 pixels.
click() { xdotool mousemove --window "$win" "$1" "$(($2 + 20))"; sleep 0.2; xdotool click 1; sleep 0.4; }

key alt+d; key e; key 0                       # Datei > Eingabe > 0-1-Werte
xdotool type --delay 50 "110"
click 560 592                                 # Übernehmen
key alt+a; key l                              # Analyse > Lauflänge:Gewicht
click 200 626                                 # into the report
key ctrl+a; key ctrl+c
report=$(xclip -o -selection clipboard)
key alt+d; key s; key d                       # Datei > Speichern > Daten
sleep 1
xdotool type --delay 20 "$work/smoke.stk"; xdotool key Return; sleep 1
key alt+d; key z                              # Datei > Zufall: another sequence
key alt+d; key l                              # Datei > Laden: the saved one back
sleep 1
xdotool type --delay 20 "$work/smoke.stk"; xdotool key Return; sleep 1
click 200 626
key ctrl+a; key ctrl+c
reloaded=$(xclip -o -selection clipboard)
key alt+d; key a                              # Datei > Aerocibo
key alt+s; key b                              # Suche > Breite suchen
click 200 626
key ctrl+a; key ctrl+c
widths=$(xclip -o -selection clipboard)
key alt+a; key z                              # Analyse > Zufallsvergleich
click 200 626
key ctrl+a; key ctrl+c
compared=$(xclip -o -selection clipboard)
click 91 380                                  # the magenta mark of the first suggestion
click 250 300                                 # into the raster
key ctrl+a; key ctrl+c
raster=$(xclip -o -selection clipboard)

fail=0
first=$(printf '%s\n' "$report" | head -n1)
want="Die häufigste Lauflänge ist 2-mal die  1."
[ "$first" = "$want" ] || { echo "FAIL: report reads '$first'"; fail=1; }
if [ -f "$work/smoke.stk" ]; then
  line1=$(head -n1 "$work/smoke.stk" | tr -d '\r')
  [ "${line1:0:9}" = "110110110" ] && [ ${#line1} -eq 4001 ] || { echo "FAIL: line 1"; fail=1; }
  [ "$(sed -n 3p "$work/smoke.stk" | tr -d '\r')" = "Auswahl = Text" ] || { echo "FAIL: line 3"; fail=1; }
else
  echo "FAIL: no data file was saved"; fail=1
fi
[ "$reloaded" = "$report" ] || { echo "FAIL: after loading, the report reads '$reloaded'"; fail=1; }
first=$(printf '%s\n' "$widths" | head -n1)
[ "$first" = "Die auffälligste Breite ist 23." ] || { echo "FAIL: width report reads '$first'"; fail=1; }
last=$(printf '%s\n' "$compared" | tail -n1)
[ "$last" = "Zufallsvergleich: p < .0001" ] || { echo "FAIL: compared report ends '$last'"; fail=1; }
[ "$(printf '%s\n' "$compared" | head -n -1)" = "$widths" ] || { echo "FAIL: the comparison changed the report"; fail=1; }
row=$(printf '%s\n' "$raster" | head -n1)
[ "$(printf '%s' "$row" | LC_ALL=C.UTF-8 wc -m)" -eq 23 ] || { echo "FAIL: raster row '$row'"; fail=1; }
[ $fail -eq 0 ] && echo "window smoke test passed"
exit $fail
