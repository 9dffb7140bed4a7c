#!/usr/bin/env bash
# Prints the application id, read from the one line of CMakeLists.txt that sets it.
set -euo pipefail
id=$(sed -n 's/^set(STRUKTON_APP_ID \([A-Za-z0-9.-]*\))$/\1/p' "$(dirname "$0")/../CMakeLists.txt")
[ -n "$id" ] || { echo "app-id.sh: no STRUKTON_APP_ID in CMakeLists.txt" >&2; exit 1; }
echo "$id"
