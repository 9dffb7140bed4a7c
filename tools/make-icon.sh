#!/usr/bin/env bash
# Renders the 48 x 48 launcher icon from the scalable one. Run it after changing the SVG and
# commit both files; the build itself needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh librsvg2-bin
id=io.github.strukton.Strukton
rsvg-convert -w 48 -h 48 "packaging/$id.svg" -o "packaging/$id.png"
echo "wrote packaging/$id.png"
