#!/usr/bin/env bash
# Every budget in one command: builds what the budgets need (the Release
# folder's benchmarks and programs, and the site through scripts/web.sh), then
# runs each budget script of bench/ and the page's tests/web/budgets.mjs in
# turn, printing every line of figures and limits each prints. At the end one
# line per budget script says whether its limits were met; the exit status is
# 1 when any missed or could not run. soak.sh has no limit and is not run.
# Takes about 20 minutes, most of it the CPU measures of window_cpu.sh and
# budgets.mjs; run it with nothing else on the machine.
#
#   bench/all_budgets.sh BUILD_FOLDER     (a Release folder, build-bench/ as the others use)
#
# A folder that does not exist yet is configured as docs/performance.md
# configures build-bench/. The browser budgets need Chromium and Xvfb
# (scripts/install-web-deps.sh) and tests/web's packages: (cd tests/web && npm ci).
set -uo pipefail
build=$(realpath -m "${1:-build-bench}")
jobs=${JOBS:-$(nproc)}
cd "$(dirname "$0")/.."

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVAREX_TESTS=OFF >/dev/null || exit 2
fi
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$type" != Release ]; then
  echo "$build is a '$type' build; the budgets are judged on a Release build:"
  echo "  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOVAREX_TESTS=OFF"
  exit 2
fi
cmake --build "$build" -j"$jobs" --target kovarex kovarex-scenario kovarex_bench kovarex_window_bench \
  kovarex_classroom_bench kovarex_model_tick_bench kovarex_circuit_bench kovarex_transient_bench \
  kovarex_transient_deck kovarex_slow_switch_bench kovarex_scope_bench kovarex_plain_repaint \
  kovarex_floor_repaint >/dev/null || { echo "the build of $build failed"; exit 2; }
bash scripts/web.sh --build-only >/dev/null || { echo "the site's build failed: bash scripts/web.sh --build-only"; exit 2; }

summary=()
failed=0
# Runs one budget: its name, then its command. Its own lines are printed as
# they come; its exit status is its verdict.
budget() {
  local name=$1
  shift
  echo
  echo "== $name: $* (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  if "$@"; then
    summary+=("met     $name")
  else
    summary+=("MISSED  $name")
    failed=1
  fi
}

budget "window tick" bash bench/tick_budgets.sh "$build"
budget "window tick with values and experiment" bash bench/model_tick_budget.sh "$build"
budget "tick at scales 2 and 3" bash bench/scale_tick_budget.sh "$build/bench/kovarex_bench"
budget "circuit model" bash bench/circuit_budget.sh "$build"
budget "one pulse's transient" bash bench/transient_budget.sh "$build"
budget "transient against ngspice" bash bench/transient_vs_ngspice.sh "$build"
budget "slow switch" bash bench/slow_switch_budget.sh "$build"
budget "scope" bash bench/scope_budget.sh "$build"
budget "record size" bash bench/record_size.sh "$build/tools/scenario/kovarex-scenario"
budget "scenario memory" bash bench/scenario_memory.sh "$build/tools/scenario/kovarex-scenario"
for mode in pulses shaper; do
  budget "window CPU, $mode" bash bench/window_cpu.sh "$build/app/kovarex" "$build/bench/kovarex_plain_repaint" 60 \
    "$mode" "$build/bench/kovarex_floor_repaint"
done
if [ -d tests/web/node_modules ]; then
  budget "browser" xvfb-run -a -s '-screen 0 2900x600x24' node tests/web/budgets.mjs "$build/bench/kovarex_bench"
else
  echo
  echo "== browser: not run; tests/web's packages are missing: (cd tests/web && npm ci)"
  summary+=("MISSED  browser (not run)")
  failed=1
fi

echo
echo "== every budget (load average $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' "${summary[@]}"
exit $failed
