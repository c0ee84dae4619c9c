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

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_circuit_bench" '.' "$work/circuit.json" 0
check_median "$work/circuit.json" BM_CircuitAnalysis/values:0 2000 "circuit analysed, default values"
check_median "$work/circuit.json" BM_CircuitAnalysis/values:1 2000 "circuit analysed, Rb 47 kOhm and beta 30"
exit $status
