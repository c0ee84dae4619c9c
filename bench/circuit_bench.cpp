// What the circuit model costs for one set of values: the operating points
// from both starts and stopped, the verdict, and the shaper's two thresholds
// (bench/circuit_budget.sh holds it to its budget).
#include <benchmark/benchmark.h>

#include "circuit/analysis.h"

namespace {

using namespace kovarex::circuit;

void BM_CircuitAnalysis(benchmark::State& state) {
    Parameters p = defaultParameters();
    // The default values, and ones that lose the memory (Rb 47 kOhm, beta 30).
    if (state.range(0) == 1) {
        p.rb = 47e3;
        p.beta = 30;
    }
    for (auto _ : state) {
        Analysis a = analyse(Mode::PositivePulses, p);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_CircuitAnalysis)->ArgName("values")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
