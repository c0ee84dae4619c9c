#!/usr/bin/env bash
# The budget of the circuit model, from a Release build folder: the median CPU
# time of five runs of one set of values analysed (operating points from both
# starts and stopped, the verdict, the shaper's two thresholds), at most 2 ms,
# for the default values and for values that lose the memory.
# Prints every figure and exits non-zero when one misses its limit.
#
#   bench/circuit_budget.sh BUILD_FOLDER
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

taskset -c 0 "$build/bench/kovarex_circuit_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$work/circuit.json" 2>/dev/null

status=0
check() {  # benchmark-name limit-us what
  local us
  us=$(jq -r --arg n "$1_median" '.benchmarks[] | select(.name == $n) |
    (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$work/circuit.json")
  [ -n "$us" ] || { echo "no figure for $1"; status=1; return; }
  if awk -v t="$us" -v l="$2" 'BEGIN { exit !(t <= l) }'; then verdict=ok; else verdict=MISSED; status=1; fi
  printf '%-44s median %8.1f us  (limit %s us) %s\n' "$3" "$us" "$2" "$verdict"
}
check BM_CircuitAnalysis/values:0 2000 "circuit analysed, default values"
check BM_CircuitAnalysis/values:1 2000 "circuit analysed, Rb 47 kOhm and beta 30"
exit $status
