#!/usr/bin/env bash
# The budget of the window's running tick with the values shown and the
# experiment open with Rb at 22 kOhm (the circuit model drives the picture),
# from a Release build folder: its median CPU time of five runs, pinned to one
# core, at most 1.5 times the same tick with both off (the tick the
# animation's budgets in tick_budgets.sh judge), positive pulses and the
# shaper, the window with the history of the classroom tools at 1x.
# Prints every figure and exits non-zero when one misses its limit.
#
#   bench/model_tick_budget.sh BUILD_FOLDER [CPU]
set -euo pipefail
build=${1:-build-bench}
cpu=${2:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_model_tick_bench" '.' "$work/model.json" "$cpu"
median() {
  jq -r --arg n "$1_median" '.benchmarks[] | select(.name == $n) |
    (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$work/model.json"
}
for mode in 0 1; do
  what=$([ "$mode" = 1 ] && echo shaper || echo "positive pulses")
  off=$(median "BM_TickWithModel/shaper:$mode/model:0")
  on=$(median "BM_TickWithModel/shaper:$mode/model:1")
  if [ -z "$off" ] || [ -z "$on" ]; then echo "no figure for $what"; status=1; continue; fi
  if awk -v a="$on" -v b="$off" 'BEGIN { exit !(a <= 1.5 * b) }'; then verdict=ok; else verdict=MISSED; status=1; fi
  awk -v a="$on" -v b="$off" -v w="$what" -v v="$verdict" 'BEGIN {
    printf "tick with values and experiment, %-15s median %6.1f us / %6.1f us off = %.2fx (limit 1.5x) %s\n", w, a, b, a / b, v }'
done
exit $status
