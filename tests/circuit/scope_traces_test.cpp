// The scope's traces against the circuit model they come from, and the noisy
// shaper against a comparator fed the same samples.
#include <gtest/gtest.h>

#include <cmath>

#include "circuit/analysis.h"
#include "circuit/transient.h"
#include "plots/plot_levels.h"
#include "plots/signal_sources.h"
#include "scope/hysteresis.h"
#include "scope/traces.h"

namespace kovarex::scope {
namespace {

using circuit::Mode;

const circuit::Parameters kDefaults = circuit::defaultParameters();

// The defaults are the animation's signals: its sine, 25 rows around the rest
// line, one sample a tick of 100 ms, and its square, high from step 21 to 40.
TEST(ScopeInput, DefaultsAreTheAnimationsSignals) {
    const Input in = defaultInput();
    for (int tick = 1; tick <= 63; ++tick) {
        const double volts = sineAt(in, tick * 0.1);
        EXPECT_EQ(plot_level::kShaperRest - std::lround(25 * volts / in.amplitude), shaperSample(tick)) << tick;
    }
    for (int tick = 1; tick <= 40; ++tick)
        EXPECT_EQ(squareAt(in, tick * 0.1) > 0, tick >= 21) << tick;
    EXPECT_NE(inputNamed("Un"), nullptr);
    EXPECT_EQ(inputNamed("Ucc"), nullptr);
}

// The steady state of the shaper with its source at `volts`, from a start.
std::vector<double> steadyState(double volts, circuit::Start start) {
    circuit::Circuit c = circuit::drawnCircuit(Mode::Shaper, kDefaults);
    circuit::Solver solver(c);
    solver.setSource(static_cast<size_t>(c.source("VG") - c.sources.data()), volts);
    return std::get<circuit::Solution>(solver.solve(circuit::guessOf(c, start, kDefaults.ucc))).voltages;
}

TEST(ScopeTraces, ShaperSamplesAreTheModelsSteadyStates) {
    const Traces t = tracesOf(Mode::Shaper, kDefaults, defaultInput(), 300);
    ASSERT_FALSE(t.failure);
    ASSERT_EQ(t.times.size(), 300u);
    EXPECT_DOUBLE_EQ(t.times.back(), kWindowSeconds);
    const circuit::Circuit c = circuit::drawnCircuit(Mode::Shaper, kDefaults);
    const Trace& ug = *t.trace("Ug");
    // Where the input is past a threshold only one state exists, whatever the start.
    int checked = 0;
    for (size_t i = 0; i < t.times.size(); i += 7) {
        EXPECT_DOUBLE_EQ(ug.volts[i], sineAt(defaultInput(), t.times[i]));
        if (ug.volts[i] < 2.0 && ug.volts[i] > -4.0) continue;
        const std::vector<double> v = steadyState(ug.volts[i], circuit::Start::T1On);
        for (const auto& [label, node] : {std::pair{"UB1", "b1"}, {"UB2", "b2"}, {"UC1", "c1"}, {"Uout", "c2"}})
            EXPECT_NEAR(t.trace(label)->volts[i], v[static_cast<size_t>(*c.find(node))], 1e-6) << label << " " << i;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    const circuit::Thresholds th = std::get<circuit::Thresholds>(circuit::shaperThresholds(kDefaults));
    EXPECT_EQ(t.up, th.up);
    EXPECT_EQ(t.down, th.down);
}

TEST(ScopeTraces, PulseModesFollowTheTransient) {
    for (Mode mode : {Mode::PositivePulses, Mode::NegativePulses, Mode::SingleInput, Mode::CommonInput}) {
        const circuit::PulseSetup setup = circuit::defaultPulse(mode);
        const circuit::PulseResponse r = std::get<circuit::PulseResponse>(circuit::pulseResponse(setup, kDefaults));
        const Traces t = tracesOf(mode, kDefaults, defaultInput(), 200);
        ASSERT_FALSE(t.failure);
        const circuit::Waveform& w = r.waveform;
        EXPECT_DOUBLE_EQ(t.times.back(), w.times.back());
        const size_t c2 = *w.nodeIndex("c2"), b1 = *w.nodeIndex("b1");
        EXPECT_DOUBLE_EQ(t.trace("Uout")->volts.front(), w.voltages.front()[c2]);
        EXPECT_DOUBLE_EQ(t.trace("Uout")->volts.back(), w.voltages.back()[c2]);
        EXPECT_DOUBLE_EQ(t.trace("UB1")->volts.back(), w.voltages.back()[b1]);
        // The pulse on its own input, the other at rest.
        const bool two = circuit::inputsOf(mode) == circuit::Inputs::Two;
        const Trace& pulsed = *t.trace(two ? (setup.source == "VG1" ? "Ug1" : "Ug2") : "Ug");
        for (size_t i = 0; i < t.times.size(); ++i) EXPECT_DOUBLE_EQ(pulsed.volts[i], setup.pulse.at(t.times[i]));
        if (two) {
            const Trace& rest = *t.trace(setup.source == "VG1" ? "Ug2" : "Ug1");
            for (double v : rest.volts) EXPECT_EQ(v, 0.0);
        }
        // A pulse that switched the circuit shows its collectors cross.
        if (r.switched) {
            EXPECT_FALSE(switchings(levels(t.trace("Uout")->volts, kDefaults.ucc)).empty());
        }
    }
}

TEST(ScopeTraces, DividerTogglesOnEachRisingEdge) {
    Input in = defaultInput();
    in.squareFrequency = 0.5;
    const Traces t = tracesOf(Mode::Divider, kDefaults, in, 577);
    ASSERT_FALSE(t.failure);
    const std::vector<bool> square = levels(t.trace("Ug")->volts, kSquareHigh);
    std::vector<size_t> rising;
    for (size_t i : switchings(square))
        if (square[i]) rising.push_back(i);
    EXPECT_EQ(rising.size(), 7u);  // 0.5 Hz for 14.4 s, the first edge at 1 s
    EXPECT_EQ(switchings(levels(t.trace("Uout")->volts, kDefaults.ucc)), rising);
    const circuit::OperatingPoint t1 = std::get<circuit::OperatingPoint>(
        circuit::operatingPoint(Mode::Divider, kDefaults, circuit::Start::T1On));
    EXPECT_DOUBLE_EQ(t.trace("Uout")->volts.front(), t1.v("c2"));
}

struct NoiseCase {
    double noise;
    double seed;
};

class NoisyShaper : public testing::TestWithParam<NoiseCase> {};

// The shaper switches only where its input passes a threshold, once per
// crossing however the noise shakes the input there; a comparator at the
// upper threshold, fed the same samples, switches back and forth.
TEST_P(NoisyShaper, SwitchesOnlyAtItsThresholds) {
    Input in = defaultInput();
    in.noise = GetParam().noise;
    in.seed = GetParam().seed;
    const Traces t = tracesOf(Mode::Shaper, kDefaults, in, 720);
    ASSERT_FALSE(t.failure);
    ASSERT_TRUE(t.up && t.down);
    const std::vector<double>& ug = t.trace("Ug")->volts;
    const std::vector<bool> out = levels(t.trace("Uout")->volts, kDefaults.ucc);
    const std::vector<size_t> edges = switchings(out);
    // 2.3 periods from 0 V: up, down, up, down, up.
    EXPECT_EQ(edges.size(), 5u);
    const double tolerance = 2e-3;
    size_t from = 0;
    for (size_t e : edges) {
        const double level = out[e] ? *t.up : *t.down;
        if (out[e]) {
            EXPECT_GE(ug[e], level - tolerance) << e;
        } else {
            EXPECT_LE(ug[e], level + tolerance) << e;
        }
        // Nothing before it went past the level it switched at.
        for (size_t j = from; j < e; ++j) {
            if (out[e]) {
                EXPECT_LT(ug[j], level + tolerance) << j;
            } else {
                EXPECT_GT(ug[j], level - tolerance) << j;
            }
        }
        from = e;
    }
    EXPECT_GT(switchings(comparator(ug, *t.up)).size(), edges.size() + 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoisyShaper, testing::Values(NoiseCase{0.8, 1}, NoiseCase{0.8, 7}, NoiseCase{1.5, 42}));

TEST(NoisyShaperRuns, RepeatWithTheirSeed) {
    Input in = defaultInput();
    in.noise = 1.0;
    const std::vector<double> a = tracesOf(Mode::Shaper, kDefaults, in, 60).trace("Ug")->volts;
    EXPECT_EQ(tracesOf(Mode::Shaper, kDefaults, in, 60).trace("Ug")->volts, a);
    in.seed = 2;
    EXPECT_NE(tracesOf(Mode::Shaper, kDefaults, in, 60).trace("Ug")->volts, a);
    for (size_t i = 0; i < 1000; ++i) {
        const double n = noiseAt(3, i);
        ASSERT_GE(n, -1.0);
        ASSERT_LT(n, 1.0);
    }
}

}  // namespace
}  // namespace kovarex::scope
