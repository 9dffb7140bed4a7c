#!/usr/bin/env bash
# Renders the 48 x 48 launcher icon from the scalable one. Run it after changing the SVG and
# commit both files; the build itself needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh librsvg2-bin
rsvg-convert -w 48 -h 48 packaging/strukton.svg -o packaging/strukton.png
echo "wrote packaging/strukton.png"
