#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as the repo's .clang-format says, with
# clang-format 14 (other versions break lines differently). Names each file that is not and
# exits 1. With --fix it formats them instead. Usage: tools/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh clang-format-14
mapfile -t files < <(git ls-files '*.cpp' '*.h')

if [ "${1:-}" = --fix ]; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format-14 --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -ne 0 ]; then
  echo "Not formatted with the repo's .clang-format (fix with: make format):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "Format: ${#files[@]} C++ files as .clang-format says."
