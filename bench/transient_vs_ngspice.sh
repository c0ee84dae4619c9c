#!/usr/bin/env bash
# One trigger pulse's transient (the default pulse, two inputs, from T1
# conducting), the model against ngspice 39 on the same deck, both pinned to
# one core: the model's median CPU time of five runs of its benchmark, and the
# median of five ngspice runs of its "Transient analysis time" (accounting as
# `rusage all` prints it, summed over REPEAT analyses in one run and divided,
# since ngspice counts in milliseconds).
#
# Judged: ngspice's .tran as tests/circuit/transient_test.cpp runs it, print
# step 10 ns, which also bounds its steps. Shown beside it, not judged: the
# bound raised to the model's own, a two-hundredth of the run, where ngspice
# takes fewer and longer steps than at 10 ns.
# Exits non-zero unless the model takes at most half of ngspice's time.
#
#   bench/transient_vs_ngspice.sh BUILD_FOLDER [CPU]
set -euo pipefail
build=${1:-build-bench}
cpu=${2:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v ngspice >/dev/null || { echo "ngspice is missing"; exit 1; }

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_transient_bench" 'undone:0' "$work/model.json" "$cpu"
model_us=$(jq -r '.benchmarks[] | select(.name == "BM_PulseTransient/undone:0_median") |
  (.cpu_time * (if .time_unit == "ns" then 0.001 elif .time_unit == "ms" then 1000 else 1 end))' "$work/model.json")
[ -n "$model_us" ] || { echo "no figure for the model"; exit 1; }

# The median over five ngspice runs of one analysis's time, in us; and its
# accepted time points per analysis.
ngspice_us() {
  local step=$1 repeat=$2 deck="$work/deck-$1.cir" k
  "$build/bench/kovarex_transient_deck" "$step" "$repeat" >"$deck"
  for k in 1 2 3 4 5; do
    taskset -c "$cpu" ngspice -b "$deck" >"$work/out-$step-$k.txt" 2>&1
    awk -F= -v n="$repeat" '/^Transient analysis time/ { printf "%.1f\n", $2 * 1e6 / n }' "$work/out-$step-$k.txt"
  done | sort -g | sed -n 3p
}
points() { awk -F= -v n="$2" '/^Accepted timepoints/ { printf "%d", $2 / n }' "$work/out-$1-1.txt"; }

judged=$(ngspice_us 10e-9 20)
coarse=$(ngspice_us model 200)
printf "model, one pulse's transient           median %9.1f us\n" "$model_us"
printf "ngspice .tran, 10 ns step               median %9.1f us  (%s time points)\n" "$judged" "$(points 10e-9 20)"
printf "ngspice .tran, the model's largest step median %9.1f us  (%s time points; not judged)\n" "$coarse" "$(points model 200)"
ratio=$(awk -v m="$model_us" -v s="$judged" 'BEGIN { printf "%.3f", m / s }')
if awk -v r="$ratio" 'BEGIN { exit !(r <= 0.5) }'; then verdict=ok; else verdict=MISSED; fi
echo "model / ngspice at 10 ns: $ratio (limit 0.5) $verdict"
[ "$verdict" = ok ]
