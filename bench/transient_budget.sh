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

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_transient_bench" '.' "$work/transient.json" 0
check_median "$work/transient.json" BM_PulseTransient/undone:0 5000 "one pulse's transient, the default pulse"
check_median "$work/transient.json" BM_PulseTransient/undone:1 5000 "one pulse's transient, 100 ns falling edge"
exit $status
