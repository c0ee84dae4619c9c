#!/usr/bin/env bash
# The budget of a slow switch's frames, from a Release build folder: the
# median CPU time of five runs, at most 5 ms, of the transient and the frames
# made of it, as the model computes them for the records (a trigger button's
# pulse, the shaper's slow edge, and the common input: the drawn circuit's
# transient, then the steered one's), and the recorded frames the program
# takes on the event before the first frame shows. Prints every figure and exits
# non-zero when one misses its limit.
#
#   bench/slow_switch_budget.sh BUILD_FOLDER
set -euo pipefail
build=${1:-build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/median_budget.sh"
run_benchmark "$build/bench/kovarex_slow_switch_bench" '.' "$work/slow.json" 0
check_median "$work/slow.json" BM_SlowSwitchFrames/input:0 5000 "a slow switch's frames, a trigger pulse"
check_median "$work/slow.json" BM_SlowSwitchFrames/input:1 5000 "a slow switch's frames, the shaper's edge"
check_median "$work/slow.json" BM_SlowSwitchFrames/input:2 5000 "a slow switch's frames, the common input, steered"
check_median "$work/slow.json" BM_RecordedSlowSwitch/input:0 5000 "the recorded frames, a trigger pulse"
exit $status
