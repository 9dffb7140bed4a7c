#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer in its own
# folder (the asan preset, build-asan/) and runs the whole CTest suite headless. The first
# finding stops its test and fails it. Usage: tools/test-asan.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc 2>/dev/null || echo 2)}

bash tools/install-deps.sh clang libclang-rt-14-dev   # the compiler and its sanitizer runtimes

# The preset leaves the benchmarks out: they measure speed, which a sanitizer build cannot tell.
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
