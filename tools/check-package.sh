#!/usr/bin/env bash
# Installs the Debian package from `make package` on this machine, starts the program from it
# under Xvfb, checks that its window comes up and stays, and that the launcher, icon and
# metadata are in place, then removes the package again. Needs root (or sudo without a
# password). Usage: tools/check-package.sh [BUILD_DIR]
set -euo pipefail
bash "$(dirname "$0")/install-deps.sh" xvfb xauth xdotool desktop-file-utils appstream
source "$(dirname "$0")/xwindow.sh"
in_xvfb "$0" "$@"
cd "$(dirname "$0")/.."
build=${1:-build}
deb=$(ls "$build"/strukton_*.deb | tail -n 1)
id=$(bash tools/app-id.sh)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -q "./$deb"
cleanup() { "${sudo[@]}" apt-get purge -y -q strukton >/dev/null; }
trap cleanup EXIT

for f in /usr/bin/strukton /usr/share/applications/$id.desktop \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/48x48/apps/$id.png \
  /usr/share/metainfo/$id.metainfo.xml; do
  [ -e "$f" ] || { echo "missing: $f"; exit 1; }
done
bash tools/validate-desktop.sh desktop /usr/share/applications/$id.desktop
bash tools/validate-desktop.sh metainfo /usr/share/metainfo/$id.metainfo.xml

# The program has no command line: it counts as started when its window appears on a real X
# display (xcb platform plugin, fonts, icon theme) and is still there a few seconds later.
start_window /usr/bin/strukton
trap 'stop_window; cleanup' EXIT
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "strukton ended after its window appeared"; exit 1; }
echo "package $deb: installed, started and removed"
