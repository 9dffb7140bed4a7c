#!/usr/bin/env bash
# Installs the Debian packages Strukton needs to build, test and run, if any is missing.
set -euo pipefail

packages=(
  g++ make cmake           # compiler and build
  qt6-base-dev libgl-dev   # Qt 6 Widgets (its CMake files want the OpenGL headers)
  libbenchmark-dev         # Google Benchmark for bench/
  fonts-dejavu-core        # a monospace font with the raster marks, also for headless tests
  xvfb xauth xdotool       # a virtual display for `make run` on a machine without one
  qt6-translations-l10n    # Qt's own dialogs (file dialog, message box) in German
  qt6-l10n-tools qt6-tools-dev  # lupdate and lrelease with their CMake module, for the translations
)
# Extra ones a target asks for: clang and libclang-rt-14-dev (make test-asan, make fuzz),
# dpkg-dev and file (make package), desktop-file-utils and appstream (launcher checks),
# clang-format-14 (make format-check).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
