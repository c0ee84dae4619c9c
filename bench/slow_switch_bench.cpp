// What a slow switch costs before it starts: the circuit's transient and the
// frames made of it (what kovarex-slow-switch-table computes for the records), for the pulse a trigger button gives, for the shaper's
// slow edge, and for the common input, whose drawn circuit's model does not
// switch and whose steered one is computed after it
// (bench/slow_switch_budget.sh holds each to its budget).
#include <benchmark/benchmark.h>

#include "session/slow_switch.h"

namespace {

using namespace kovarex;
using circuit::Mode;
using circuit::Start;

circuit::PulseSetup setupOf(int which) {
    switch (which) {
        case 1: return {Mode::Shaper, Start::T2On, "VG", {2.5, 1e-6, 20e-6, 40e-6, 50e-6}};
        case 2: return {Mode::CommonInput, Start::T1On, "VG", circuit::kDefaultPulse};
        default: return {Mode::PositivePulses, Start::T1On, "VG2", circuit::kDefaultPulse};
    }
}

void BM_SlowSwitchFrames(benchmark::State& state) {
    const circuit::PulseSetup setup = setupOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::optional<session::SlowSwitch> s = session::planSlowSwitch(setup);
        if (!s) state.SkipWithError("no frames");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_SlowSwitchFrames)->ArgName("input")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What the program does on the switch: the recorded frames of the input.
void BM_RecordedSlowSwitch(benchmark::State& state) {
    const circuit::PulseSetup setup = setupOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::optional<session::SlowSwitch> s = session::recordedSlowSwitch(setup);
        if (!s) state.SkipWithError("no record");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_RecordedSlowSwitch)->ArgName("input")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
