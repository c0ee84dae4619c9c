# Sourced by the budget scripts: runs a benchmark binary five times and judges
# the median CPU time of each named benchmark against its limit. `status`
# ends 1 when one misses its limit or has no figure.
#
#   run_benchmark BINARY FILTER OUTPUT.json [taskset-cpu]
#   check_median OUTPUT.json BENCHMARK-NAME LIMIT-US WHAT
status=0

run_benchmark() {
  local pin=()
  [ -n "${4:-}" ] && pin=(taskset -c "$4")
  "${pin[@]}" "$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$3" 2>/dev/null
}

check_median() {
  local us verdict
  us=$(jq -r --arg n "$2_median" '.benchmarks[] | select(.name == $n) |
    (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$1")
  [ -n "$us" ] || { echo "no figure for $2"; status=1; return; }
  if awk -v t="$us" -v l="$3" 'BEGIN { exit !(t <= l) }'; then verdict=ok; else verdict=MISSED; status=1; fi
  printf '%-44s median %8.1f us  (limit %s us) %s\n' "$4" "$us" "$3" "$verdict"
}
