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

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_classroom_bench" 'BM_TickWithHistory/mode:0/' "$work/history.json"
run_benchmark "$build/bench/kovarex_window_bench" 'BM_WindowTick/shaper:0/zoom:1$' "$work/window.json"

check_median "$work/history.json" BM_TickWithHistory/mode:0/zoom:1 50 "tick with history, 1x"
check_median "$work/history.json" BM_TickWithHistory/mode:0/zoom:2 150 "tick with history, 2x"
check_median "$work/window.json" BM_WindowTick/shaper:0/zoom:1 40 "tick as kovarex-scenario runs it, 1x"
exit $status
