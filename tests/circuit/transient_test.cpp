// One trigger pulse through the drawn circuit, by the model's transient and
// by ngspice's .tran on the deck the model exports: the state after the pulse
// and when the collector that was high fell through Ucc / 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "circuit/transient.h"

namespace kovarex::circuit {
namespace {

std::string describe(std::optional<Start> s) {
    if (!s) return "no bit";
    return *s == Start::T1On ? "T1 conducting" : "T2 conducting";
}

struct SpiceRun {
    std::optional<Start> after;
    std::optional<double> switchingTime;
};

// ngspice's .tran of the setup, from the same state as .nodeset, over the
// same time as the model's transient.
SpiceRun spiceTransient(const PulseSetup& setup, const Parameters& p, double stop, const std::string& tag) {
    const Circuit c = pulsedCircuit(setup, p);
    const std::vector<double> guess = guessOf(c, setup.from, p.ucc);
    const std::string dir = ::testing::TempDir();
    const std::string data = dir + "kovarex_tran_" + tag + ".txt";
    const std::string deckPath = dir + "kovarex_tran_" + tag + ".cir";
    std::string commands = ".nodeset";
    for (const char* node : {"c1", "c2", "b1", "b2"})
        commands += std::string(" v(") + node + ")=" + std::to_string(guess[static_cast<std::size_t>(*c.find(node))]);
    char tran[96];
    std::snprintf(tran, sizeof tran, "tran 10n %.9g", stop);
    commands += "\n.control\n" + std::string(tran) + "\nwrdata " + data + " v(c1) v(c2)\nquit 0\n.endc\n";
    std::ofstream(deckPath) << spiceDeck(c, "Kovarex flip-flop, one pulse", commands);
    FILE* pipe = popen(("ngspice -b '" + deckPath + "' 2>&1").c_str(), "r");
    std::string out;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
    EXPECT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(out.find("rror"), std::string::npos) << out;
    std::vector<double> times, c1, c2;
    std::ifstream in(data);
    for (double t, v1, t2, v2; in >> t >> v1 >> t2 >> v2;) {
        times.push_back(t);
        c1.push_back(v1);
        c2.push_back(v2);
    }
    std::remove(data.c_str());
    std::remove(deckPath.c_str());
    if (times.empty()) {
        ADD_FAILURE() << "no data from ngspice: " << out;
        return {};
    }
    SpiceRun run;
    run.after = stateOf(c1.back(), c2.back(), p.ucc);
    const std::optional<double> fall =
        firstFall(times, setup.from == Start::T1On ? c2 : c1, p.ucc / 2, setup.pulse.delay);
    if (fall) run.switchingTime = *fall - setup.pulse.delay;
    return run;
}

struct PulseCase {
    const char* name;
    PulseSetup setup;
    double cin;  // F
    bool switches;
    bool everFalls;  // the high collector falls through Ucc / 2 at some time
};

PulseSetup into(Mode mode, Start from, const char* source, Pulse pulse) { return {mode, from, source, pulse}; }

const PulseCase kCases[] = {
    {"the default pulse, negative pulses", defaultPulse(Mode::NegativePulses), 1e-9, true, true},
    {"the default pulse, single input", defaultPulse(Mode::SingleInput), 1e-9, true, true},
    {"5 V, 20 us, 100 ns edges: undone by its falling edge",
     into(Mode::PositivePulses, Start::T1On, "VG2", {5, 1e-6, 100e-9, 20e-6, 100e-9}), 1e-9, false, true},
    {"5 V, 20 us, 100 ns rise, 50 us fall: latches",
     into(Mode::PositivePulses, Start::T1On, "VG2", {5, 1e-6, 100e-9, 20e-6, 50e-6}), 1e-9, true, true},
    // Too low for the input's resistor alone to switch T2 on: the edge's
    // charge through the capacitor must, and 0.1 nF gives too little of it.
    {"0.7 V, 2 us, 1 nF: switches", into(Mode::PositivePulses, Start::T1On, "VG2", {0.7, 1e-6, 100e-9, 2e-6, 50e-6}),
     1e-9, true, true},
    {"0.7 V, 2 us, 0.1 nF: too small to switch",
     into(Mode::PositivePulses, Start::T1On, "VG2", {0.7, 1e-6, 100e-9, 2e-6, 50e-6}), 0.1e-9, false, false},
    // With T2's input capacitor missing the low pulse has no edge's charge
    // to switch with, as with 0.1 nF.
    {"0.7 V, 2 us, CIN2 missing: too small to switch",
     {Mode::PositivePulses, Start::T1On, "VG2", {0.7, 1e-6, 100e-9, 2e-6, 50e-6}, {FaultKind::CapacitorMissing, "CIN2"}},
     1e-9, false, false},
    // The common input's buttons and the divider's edges on the joined
    // networks, which have no steering diodes: a pulse reaches both bases.
    {"common input, +5 V from T1 conducting", into(Mode::CommonInput, Start::T1On, "VG", kDefaultPulse), 1e-9, false,
     true},
    {"common input, +5 V from T2 conducting", into(Mode::CommonInput, Start::T2On, "VG", kDefaultPulse), 1e-9, false,
     true},
    {"common input, -5 V from T1 conducting",
     into(Mode::CommonInput, Start::T1On, "VG", {-5, 1e-6, 100e-9, 20e-6, 50e-6}), 1e-9, false, false},
    {"common input, -5 V from T2 conducting",
     into(Mode::CommonInput, Start::T2On, "VG", {-5, 1e-6, 100e-9, 20e-6, 50e-6}), 1e-9, false, false},
};

TEST(Transient, APulseSwitchesOrNotAsNgspiceSays) {
    if (std::system("command -v ngspice >/dev/null 2>&1") != 0)
        FAIL() << "ngspice is missing: install it (bash scripts/install-deps.sh installs it)";
    int n = 0;
    for (const PulseCase& k : kCases) {
        SCOPED_TRACE(k.name);
        Parameters p = defaultParameters();
        p.cin = k.cin;
        const PulseResult result = pulseResponse(k.setup, p);
        ASSERT_TRUE(std::holds_alternative<PulseResponse>(result));
        const PulseResponse& r = std::get<PulseResponse>(result);
        EXPECT_EQ(r.switched, k.switches) << describe(r.after);
        EXPECT_EQ(r.switchingTime.has_value(), k.everFalls);
        const SpiceRun spice = spiceTransient(k.setup, p, r.waveform.times.back(), std::to_string(n++));
        EXPECT_EQ(describe(r.after), describe(spice.after));
        ASSERT_EQ(r.switchingTime.has_value(), spice.switchingTime.has_value());
        if (spice.switchingTime) {
            EXPECT_NEAR(*r.switchingTime, *spice.switchingTime, 0.1 * *spice.switchingTime)
                << "model " << *r.switchingTime * 1e9 << " ns, ngspice " << *spice.switchingTime * 1e9 << " ns";
        }
        std::printf("%s: model %d steps (%d rejected, %d iterations), switching %.2f ns, ngspice %.2f ns\n", k.name,
                    r.steps, r.rejected, r.iterations, r.switchingTime.value_or(NAN) * 1e9,
                    spice.switchingTime.value_or(NAN) * 1e9);
    }
}

}  // namespace
}  // namespace kovarex::circuit
