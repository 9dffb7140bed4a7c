#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer in its own
# folder and runs the whole CTest suite headless. The first finding stops its test and fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}

bash tools/install-deps.sh clang libclang-rt-14-dev   # the compiler and its sanitizer runtimes

# The benchmarks measure speed, which a sanitizer build cannot tell; leave them out.
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DSTRUKTON_SANITIZE=address,undefined \
  -DSTRUKTON_BENCH=OFF
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$jobs"
