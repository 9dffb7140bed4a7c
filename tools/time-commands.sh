#!/usr/bin/env bash
# Times the correlation view at "Weite =" 4000, the pattern search and the width view as whole
# commands in the real window under Xvfb (progress box, chart and report included), then every
# chart view with the Zufallsvergleich on.
# Usage: tools/time-commands.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
build=${1:-build}
reps=${2:-300}
source "$(dirname "$0")/xwindow.sh"
[ -n "${STRUKTON_IN_XVFB:-}" ] || cmake --build "$build" --target time_commands
in_xvfb "$0" "$@"
"$build/time_commands" "$reps"
