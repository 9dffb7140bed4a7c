#!/usr/bin/env bash
# Installs the Debian package from `make package` on this machine, starts the program from it
# under Xvfb, checks that it stays up and that the launcher, icon and metadata are in place,
# then removes the package again. Needs root (or sudo without a password).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
deb=$(ls "$build"/strukton_*.deb | tail -n 1)
id=io.github.strukton.Strukton

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
bash tools/install-deps.sh xvfb xauth desktop-file-utils appstream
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

# The program has no command line: it counts as started when it is still running after a few
# seconds on a real X display (xcb platform plugin, fonts, icon theme).
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  /usr/bin/strukton & pid=$!
  sleep 4
  if kill -0 $pid 2>/dev/null; then kill $pid; wait $pid 2>/dev/null || true; exit 0; fi
  wait $pid; echo "strukton ended early with status $?"; exit 1
'
echo "package $deb: installed, started and removed"
