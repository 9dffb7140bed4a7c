#!/usr/bin/env bash
# Times a newcomer's first start: from `git clone` of this repository to Strukton's window on
# the screen (mapped on an Xvfb display) after `make run`, with the packages already installed.
# Each round clones into a scratch folder, so nothing is built beforehand.
# Usage: tools/time-first-start.sh [COMMIT] [ROUNDS]   (default: HEAD, 3 rounds)
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
in_xvfb "$0" "$@"
cd "$(dirname "$0")/.."

repo=$PWD
ref=$(git rev-parse --verify "${1:-HEAD}^{commit}")
rounds=${2:-3}
bash tools/install-deps.sh   # installing is not part of the time

times=()
for round in $(seq "$rounds"); do
  work=$(mktemp -d)
  t0=$(date +%s.%N)
  git clone -q --no-checkout "$repo" "$work/strukton"
  git -C "$work/strukton" checkout -q "$ref"
  # A session of its own, so that make, the build and the window end together.
  setsid bash -c 'cd "$1" && exec make run' _ "$work/strukton" >"$work/make.log" 2>&1 &
  job=$!
  if ! wait_window 3600 "$job"; then
    tail -n 30 "$work/make.log"
    kill -- -"$job" 2>/dev/null || true
    exit 1
  fi
  t1=$(date +%s.%N)
  kill -- -"$job" 2>/dev/null || true
  wait "$job" 2>/dev/null || true
  rm -rf "$work"
  times+=("$(echo "$t1 - $t0" | bc)")
  printf 'round %d: %.1f s from clone to window (load average %s)\n' "$round" "${times[-1]}" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((rounds + 1) / 2))p")
printf 'commit %s: median %.1f s over %d rounds\n' "${ref:0:7}" "$median" "$rounds"
