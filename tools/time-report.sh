#!/usr/bin/env bash
# Times the report mode as a whole process: one file, and 101 files in one call, so the cost
# of each further file shows apart from the start-up. Median of ROUNDS rounds, of the CPU time
# (user + system) and of the wall clock. With a second program (another build of strukton,
# such as an earlier commit's) both are timed side by side, in turns within every round, and
# the ratios are printed.
# Usage: tools/time-report.sh [BUILD_DIR] [ROUNDS] [OTHER_PROGRAM]   (default: build, 7)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-7}
other=${3:-}
program=$build/strukton
[ -x "$program" ] || { echo "No $program: run make build first." >&2; exit 1; }
[ -z "$other" ] || [ -x "$other" ] || { echo "No program $other." >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c 600 /dev/urandom >"$work/0.bin"
for i in $(seq 1 100); do cp "$work/0.bin" "$work/$i.bin"; done
args=(--report=auto --end=4000 --chance)

# median SECONDS...
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# measure COMMAND...: "CPU WALL" of one run, in seconds
measure() {
    local TIMEFORMAT='%3U %3S %3R' t
    t=$({ time "$@" >/dev/null; } 2>&1 | tail -n 1)
    awk '{print $1 + $2, $3}' <<<"$t"
}

declare -A cpu wall
programs=("$program")
[ -n "$other" ] && programs+=("$other")
for p in "${programs[@]}"; do "$p" "${args[@]}" "$work/0.bin" >/dev/null; done # warm-up
for _ in $(seq "$rounds"); do
    for p in "${programs[@]}"; do
        read -r c w < <(measure "$p" "${args[@]}" "$work/0.bin")
        cpu[$p,1]+="$c "
        wall[$p,1]+="$w "
        read -r c w < <(measure "$p" "${args[@]}" "$work"/{0..100}.bin)
        cpu[$p,101]+="$c "
        wall[$p,101]+="$w "
    done
done

declare -A one further
for p in "${programs[@]}"; do
    # shellcheck disable=SC2086
    c1=$(median ${cpu[$p,1]}) c101=$(median ${cpu[$p,101]})
    # shellcheck disable=SC2086
    w1=$(median ${wall[$p,1]}) w101=$(median ${wall[$p,101]})
    one[$p]=$c1
    further[$p]=$(awk -v a="$c1" -v b="$c101" 'BEGIN {print (b - a) / 100}')
    echo "$p"
    awk -v a="$c1" -v b="$c101" -v c="$w1" -v d="$w101" 'BEGIN {
        printf "  one file:          %6.1f ms CPU  %6.1f ms wall\n", a * 1000, c * 1000
        printf "  101 files:         %6.1f ms CPU  %6.1f ms wall\n", b * 1000, d * 1000
        printf "  each further file: %6.2f ms CPU  %6.2f ms wall\n", (b - a) * 10, (d - c) * 10
    }'
done
if [ -n "$other" ]; then
    awk -v a="${one[$other]}" -v b="${one[$program]}" -v c="${further[$other]}" \
        -v d="${further[$program]}" 'BEGIN {
        printf "%s against the other, CPU: one file %.1f times as fast, each further file %.1f times\n",
            "this build", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0)
    }'
fi
