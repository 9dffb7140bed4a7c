#!/usr/bin/env bash
# Times the report mode as a whole process: one file, and 101 files in one call, so the cost
# of each further file shows apart from the start-up. Median of ROUNDS rounds, wall clock.
# Usage: tools/time-report.sh [BUILD_DIR] [ROUNDS]   (default: build, 7)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-7}
program=$build/strukton
[ -x "$program" ] || { echo "No $program: run make build first." >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 600 /dev/urandom >"$work/0.bin"
for i in $(seq 1 100); do cp "$work/0.bin" "$work/$i.bin"; done
args=(--report=auto --end=4000 --chance)

# median SECONDS...
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
seconds() { # COMMAND...: the wall time of one run
    local t0 t1
    t0=$(date +%s.%N)
    "$@" >/dev/null
    t1=$(date +%s.%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}'
}

one=() many=()
"$program" "${args[@]}" "$work/0.bin" >/dev/null # warm-up
for _ in $(seq "$rounds"); do
    one+=("$(seconds "$program" "${args[@]}" "$work/0.bin")")
    many+=("$(seconds "$program" "${args[@]}" "$work"/{0..100}.bin)")
done
m1=$(median "${one[@]}")
m101=$(median "${many[@]}")
awk -v a="$m1" -v b="$m101" 'BEGIN {
    printf "one file:          %.1f ms\n", a * 1000
    printf "101 files:         %.1f ms\n", b * 1000
    printf "each further file: %.2f ms\n", (b - a) * 10
}'
