#!/usr/bin/env bash
# The budgets of a tick, from a Release build folder: the median CPU time of
# five runs of
#   - a window tick with the history of the classroom tools (handler, repaint,
#     history): at most 50 us at 1x and 150 us at zoom 2, positive pulses;
#   - a tick of the window as kovarex-scenario runs it, without the classroom
#     tools (handler and repaint, positive pulses at 1x): at most 40 us.
# Prints every figure and exits non-zero when one misses its limit.
#
#   bench/tick_budgets.sh BUILD_FOLDER
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # binary filter output
  "$build/bench/$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$3" 2>/dev/null
}
run kovarex_classroom_bench 'BM_TickWithHistory/mode:0/' "$work/history.json"
run kovarex_window_bench 'BM_WindowTick/shaper:0/zoom:1$' "$work/window.json"

status=0
check() {  # json benchmark-name limit-us what
  local us
  us=$(jq -r --arg n "$2_median" '.benchmarks[] | select(.name == $n) |
    (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$1")
  [ -n "$us" ] || { echo "no figure for $2"; status=1; return; }
  if awk -v t="$us" -v l="$3" 'BEGIN { exit !(t <= l) }'; then verdict=ok; else verdict=MISSED; status=1; fi
  printf '%-40s median %8.1f us  (limit %s us) %s\n' "$4" "$us" "$3" "$verdict"
}
check "$work/history.json" BM_TickWithHistory/mode:0/zoom:1 50 "tick with history, 1x"
check "$work/history.json" BM_TickWithHistory/mode:0/zoom:2 150 "tick with history, 2x"
check "$work/window.json" BM_WindowTick/shaper:0/zoom:1 40 "tick as kovarex-scenario runs it, 1x"
exit $status
