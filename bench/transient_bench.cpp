// What one trigger pulse's transient costs: the default pulse into the
// two-input circuit, which switches it, and the pulse with fast edges that
// undoes itself (bench/transient_budget.sh holds it to its budget).
#include <benchmark/benchmark.h>

#include "circuit/transient.h"

namespace {

using namespace kovarex::circuit;

void BM_PulseTransient(benchmark::State& state) {
    PulseSetup setup = defaultPulse(Mode::PositivePulses);
    if (state.range(0) == 1) setup.pulse.fall = 100e-9;
    const Parameters p = defaultParameters();
    for (auto _ : state) {
        PulseResult r = pulseResponse(setup, p);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PulseTransient)->ArgName("undone")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
