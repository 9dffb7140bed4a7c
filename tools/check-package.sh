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

for f in /usr/bin/strukton /usr/libexec/strukton/strukton-window /usr/share/applications/$id.desktop \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/48x48/apps/$id.png \
  /usr/share/metainfo/$id.metainfo.xml /usr/share/mime/packages/$id.xml \
  /usr/share/man/man1/strukton.1.gz /usr/share/man/en/man1/strukton.1.gz; do
  [ -e "$f" ] || { echo "missing: $f"; exit 1; }
done
bash tools/validate-desktop.sh desktop /usr/share/applications/$id.desktop
bash tools/validate-desktop.sh metainfo /usr/share/metainfo/$id.metainfo.xml

# Started from the menu: its window appears on a real X display (xcb platform plugin, fonts,
# icon theme) and is still there a few seconds later.
start_window /usr/bin/strukton
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "strukton ended after its window appeared"; stop_window; exit 1; }
stop_window

# The file manager opens a data file through the launcher: its Exec line with the file for %f,
# and the data file's type known to the MIME database (dpkg's trigger rebuilt it).
grep -q ':application/x-strukton:\*\.stk$' /usr/share/mime/globs2 ||
  { echo "the MIME database does not know *.stk"; exit 1; }
grep -qx 'MimeType=application/x-strukton;' /usr/share/applications/$id.desktop ||
  { echo "the launcher names no MIME type"; exit 1; }
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
[[ $exec_line == *' %f' ]] || { echo "the launcher passes no file: $exec_line"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; cleanup' EXIT
{ head -c 4001 /dev/zero | tr '\0' 1; printf '\r\n01.01.26\r\nAuswahl = zufa\r\n'; } >"$work/good.stk"
printf 'no data file\r\n' >"$work/bad.stk"
# A data file opens without a word; one that is not a data file makes the program say so in a
# notice of its own, which shows the file arrived.
for name in good bad; do
  file=$work/$name.stk
  # shellcheck disable=SC2086 # the Exec line's words, as the launcher splits them
  start_window ${exec_line% %f} "$file"
  sleep 2
  notice=$(xdotool search --name '^Datei-Hinweis$' 2>/dev/null | head -n1 || true)
  stop_window
  if [ "$name" = good ] && [ -n "$notice" ]; then echo "the launcher did not open $file"; exit 1; fi
  if [ "$name" = bad ] && [ -z "$notice" ]; then echo "no notice for $file"; exit 1; fi
done
echo "package $deb: installed, started, opened a data file through the launcher and removed"
