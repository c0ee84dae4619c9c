#!/usr/bin/env bash
# The positive-pulse tick at scales 2 and 3 against the same tick at scale 1,
# as medians of 5 repetitions of BM_Tick in one run of kovarex_bench. Budgets:
# at most 4 times the 1x tick at scale 2 and 9 times at scale 3 (the pixels
# grow as the square of the scale). Prints the figures and exits with status 1
# when a budget is missed.
# Usage: bench/scale_tick_budget.sh path/to/kovarex_bench
set -euo pipefail
bench=$1
"$bench" '--benchmark_filter=^BM_Tick/shaper:0/scale:[123]$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json |
python3 -c '
import json, sys
unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
median = {}
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") == "median":
        median[int(b["run_name"].rsplit(":", 1)[1])] = b["real_time"] * unit[b["time_unit"]]
missed = False
print(f"scale 1: {median[1]:.1f} us")
for scale, limit in ((2, 4), (3, 9)):
    ratio = median[scale] / median[1]
    met = ratio <= limit
    missed |= not met
    verdict = "" if met else ": MISSED"
    print(f"scale {scale}: {median[scale]:.1f} us = {ratio:.1f}x the 1x tick (budget {limit}x){verdict}")
sys.exit(1 if missed else 0)
'
