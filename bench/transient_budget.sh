#!/usr/bin/env bash
# The budget of one trigger pulse's transient, from a Release build folder: the
# median CPU time of five runs, at most 5 ms, for the default pulse (which
# switches the circuit) and for the one with fast edges that undoes itself.
# Prints every figure and exits non-zero when one misses its limit.
#
#   bench/transient_budget.sh BUILD_FOLDER
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

taskset -c 0 "$build/bench/kovarex_transient_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/transient.json" 2>/dev/null

status=0
check() {  # benchmark-name limit-us what
  local us
  us=$(jq -r --arg n "$1_median" '.benchmarks[] | select(.name == $n) |
    (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$work/transient.json")
  [ -n "$us" ] || { echo "no figure for $1"; status=1; return; }
  if awk -v t="$us" -v l="$2" 'BEGIN { exit !(t <= l) }'; then verdict=ok; else verdict=MISSED; status=1; fi
  printf '%-44s median %8.1f us  (limit %s us) %s\n' "$3" "$us" "$2" "$verdict"
}
check BM_PulseTransient/undone:0 5000 "one pulse's transient, the default pulse"
check BM_PulseTransient/undone:1 5000 "one pulse's transient, 100 ns falling edge"
exit $status
