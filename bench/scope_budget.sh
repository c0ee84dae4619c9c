#!/usr/bin/env bash
# The scope's budget, from a Release build folder: with the scope shown, what
# a running tick of the shaper adds (the sweep moved) costs at most three times
# today's repaint of the two plots on that tick (both boxes painted and
# composited). Prints both medians of five runs, pinned to one core, and
# their ratio; exits non-zero when the ratio is above 3. The scope's whole
# picture and its traces, made only when it is shown or its values change,
# are printed beside them.
#
#   bench/scope_budget.sh BUILD_FOLDER
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_scope_bench" '.' "$work/scope.json" 0
median() {
  jq -r --arg n "$1_median" '.benchmarks[] | select(.name == $n) |
    (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$work/scope.json"
}
plots=$(median BM_PlotsRepaint)
tick=$(median BM_ScopeTick)
[ -n "$plots" ] && [ -n "$tick" ] || { echo "no figure"; exit 1; }
printf 'the two plots repainted, one tick        median %8.2f us\n' "$plots"
printf 'the scope on that tick (its sweep)       median %8.2f us\n' "$tick"
printf 'the scope'"'"'s whole picture                   median %8.1f us\n' "$(median BM_ScopePicture)"
printf 'the scope'"'"'s traces of the shaper            median %8.1f us\n' "$(median BM_ScopeTraces)"
if awk -v t="$tick" -v p="$plots" 'BEGIN { printf "ratio %.2f (limit 3)\n", t / p; exit !(t <= 3 * p) }'; then
  echo ok
else
  echo MISSED
  exit 1
fi
