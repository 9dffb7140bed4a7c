#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/<name>_fuzz.cpp) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for FUZZ_SECONDS (default 60) over a scratch copy
# of its seed corpus fuzz/corpus/<name>/. What the fuzzer adds stays in the scratch copy
# (<build>/corpus/<name>/): the repo's corpus grows only by hand (`<name>_fuzz -merge=1`).
# A crash, leak or hang is written to fuzz/findings/<name>/ and fails the run.
# Builds in the fuzz preset's folder, build-fuzz/. Usage: tools/fuzz.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
jobs=${1:-$(nproc 2>/dev/null || echo 2)}
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-10}   # seconds for one input before it counts as a hang

names=()
for src in fuzz/*_fuzz.cpp; do
  [ -e "$src" ] && names+=("$(basename "$src" _fuzz.cpp)")
done
if [ ${#names[@]} -eq 0 ]; then
  echo "No fuzz targets in fuzz/."
  exit 0
fi

bash tools/install-deps.sh clang libclang-rt-14-dev   # libFuzzer ships with clang's runtimes

cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs" --target "${names[@]/%/_fuzz}"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
summary=()
for name in "${names[@]}"; do
  corpus=$build/corpus/$name
  findings=fuzz/findings/$name
  rm -rf "$corpus"
  mkdir -p "$corpus" "$findings"
  [ -d "fuzz/corpus/$name" ] && cp -R "fuzz/corpus/$name/." "$corpus/"
  args=(-max_total_time="$seconds" -timeout="$timeout" -print_final_stats=1
        -artifact_prefix="$findings/")
  [ -f "fuzz/$name.dict" ] && args+=(-dict="fuzz/$name.dict")
  log=$build/$name.log
  echo "== ${name}_fuzz: $seconds s over $(find "$corpus" -type f | wc -l) seed inputs (log: $log)"
  if "$build/fuzz/${name}_fuzz" "${args[@]}" "$corpus" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed=1
    tail -n 40 "$log"
  fi
  rmdir "$findings" fuzz/findings 2>/dev/null || true   # kept only when they hold a finding
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  summary+=("$(printf '%-20s %-6s executions %-12s coverage %-6s corpus %s files' \
    "${name}_fuzz" "$result" "${runs:-?}" "${cov:-?}" "$(find "$corpus" -type f | wc -l)")")
done

echo
printf '%s\n' "${summary[@]}"
if [ $failed -ne 0 ]; then
  echo "Findings are in fuzz/findings/; replay one with: $build/fuzz/<name>_fuzz <file>"
fi
exit $failed
