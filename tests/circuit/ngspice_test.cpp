// The model against ngspice on the same decks: netlist() exports each value
// set, ngspice runs it in batch mode, and its operating points, verdicts and
// the shaper's thresholds are read from its output and compared with the
// model's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/analysis.h"

namespace kovarex::circuit {
namespace {

struct ValueSet {
    const char* name;
    Parameters p;
};

Parameters with(double Parameters::*member, double value, double Parameters::*other = nullptr, double second = 0) {
    Parameters p = defaultParameters();
    p.*member = value;
    if (other) p.*other = second;
    return p;
}

// The defaults; the coupling resistors grown until the memory is lost; beta
// down past the edge (about 11 with the other defaults); the supply from 3
// to 15 V; and T2 with more gain than T1.
const std::array kValueSets{
    ValueSet{"defaults", defaultParameters()},
    ValueSet{"Rb 22k, beta 30", with(&Parameters::rb, 22e3, &Parameters::beta, 30)},
    ValueSet{"Rb 47k, beta 30", with(&Parameters::rb, 47e3, &Parameters::beta, 30)},
    ValueSet{"Rb 47k", with(&Parameters::rb, 47e3)},
    ValueSet{"Rb 100k", with(&Parameters::rb, 100e3)},
    ValueSet{"beta 20", with(&Parameters::beta, 20)},
    ValueSet{"beta 14", with(&Parameters::beta, 14)},
    ValueSet{"beta 9", with(&Parameters::beta, 9)},
    ValueSet{"Ucc 3", with(&Parameters::ucc, 3)},
    ValueSet{"Ucc 9", with(&Parameters::ucc, 9)},
    ValueSet{"Ucc 12", with(&Parameters::ucc, 12)},
    ValueSet{"Ucc 15", with(&Parameters::ucc, 15)},
    ValueSet{"T2's beta 1.3 times T1's", with(&Parameters::asymmetry, 1.3)},
};

// One mode of each input: the others differ only in the pulses they apply.
constexpr std::array kModes{Mode::PositivePulses, Mode::SingleInput, Mode::CommonInput};

std::string lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

class Ngspice : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v ngspice >/dev/null 2>&1") != 0)
            FAIL() << "ngspice is missing: install it (bash scripts/install-deps.sh installs it)";
    }

    // Runs ngspice in batch mode on `deck`, whose .control block ends with
    // `quit 0` (without it batch mode exits with 1 after the block, having
    // run no analysis of its own); its output, or a failed test.
    std::string run(const std::string& deck) {
        // ctest runs each test in a process of its own, several at once, in
        // one temporary folder: the test's name keeps their decks apart.
        const std::string path = ::testing::TempDir() + "kovarex_circuit_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                                 std::to_string(runs_++) + ".cir";
        std::ofstream(path) << deck;
        FILE* pipe = popen(("ngspice -b '" + path + "' 2>&1").c_str(), "r");
        std::string out;
        char chunk[4096];
        while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
        const int status = pclose(pipe);
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(out.find("rror"), std::string::npos) << out;
        std::remove(path.c_str());
        return out;
    }

    // Every "name = value" line of an output.
    static std::map<std::string, double> values(const std::string& out) {
        std::map<std::string, double> found;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t eq = line.find(" = ");
            if (eq == std::string::npos) continue;
            char* end = nullptr;
            const double v = std::strtod(line.c_str() + eq + 3, &end);
            if (end != line.c_str() + eq + 3) found[line.substr(0, eq)] = v;
        }
        return found;
    }

    // ngspice's operating point from the start's node voltages as .nodeset,
    // by the model's names.
    OperatingPoint operatingPoint(Mode mode, const Parameters& p, Start start) {
        const Circuit c = drawnCircuit(mode, p);
        const std::vector<double> guess = guessOf(c, start, p.ucc);
        // ngspice's default RELTOL of 1e-3 lets a base-emitter voltage err by
        // 0.7 mV, 3 % of an active transistor's collector current: tightened,
        // the comparison is of the models, not of the two tolerances.
        std::string commands = ".options RELTOL=1e-6 VNTOL=1e-9 ABSTOL=1e-14\n.nodeset";
        for (const char* node : {"c1", "c2", "b1", "b2"})
            commands += std::string(" v(") + node + ")=" + std::to_string(guess[static_cast<std::size_t>(*c.find(node))]);
        commands += "\n.control\nop\nprint";
        for (std::size_t n = 1; n < c.nodes.size(); ++n) commands += " v(" + c.nodes[n] + ")";
        commands += " i(vcc)";
        for (const Resistor& r : c.resistors) commands += " @" + lower(r.name) + "[i]";
        for (const Transistor& q : c.transistors) commands += " @" + lower(q.name) + "[ib] @" + lower(q.name) + "[ic]";
        commands += "\nquit 0\n.endc\n";
        const std::map<std::string, double> found = values(run(netlist(mode, p, commands)));
        const auto get = [&](const std::string& key) {
            const auto it = found.find(key);
            EXPECT_NE(it, found.end()) << key << " missing from ngspice's output";
            return it == found.end() ? NAN : it->second;
        };
        OperatingPoint point;
        for (std::size_t n = 1; n < c.nodes.size(); ++n) point.voltages.push_back({c.nodes[n], get("v(" + c.nodes[n] + ")")});
        point.currents.push_back({"supply", -get("i(vcc)")});
        for (const Resistor& r : c.resistors) point.currents.push_back({r.name, get("@" + lower(r.name) + "[i]")});
        for (const Transistor& q : c.transistors) {
            point.currents.push_back({q.name + ".ib", get("@" + lower(q.name) + "[ib]")});
            point.currents.push_back({q.name + ".ic", get("@" + lower(q.name) + "[ic]")});
        }
        return point;
    }

    // The input voltage at which c2 jumps in ngspice's .dc sweep of the
    // shaper's input from `from` to `to`, each point continued from the
    // last: the middle of the step where c2 changes by more than a fifth of
    // Ucc, or nothing.
    std::optional<double> jump(const Parameters& p, double from, double to, double step) {
        const std::string data = ::testing::TempDir() + "kovarex_sweep_" + std::to_string(runs_) + ".txt";
        char sweep[160];
        std::snprintf(sweep, sizeof sweep, "dc VG %.9g %.9g %.9g", from, to, from < to ? step : -step);
        run(netlist(Mode::Shaper, p, ".control\n" + std::string(sweep) + "\nwrdata " + data + " v(c2)\nquit 0\n.endc\n"));
        std::ifstream in(data);
        std::optional<double> found;
        double u0 = 0;
        double v0 = 0;
        bool first = true;
        double biggest = 0.2 * p.ucc + 1e-3;
        for (double u, v; in >> u >> v; first = false, u0 = u, v0 = v) {
            if (!first && std::abs(v - v0) > biggest) {
                biggest = std::abs(v - v0);
                found = (u + u0) / 2;
            }
        }
        EXPECT_FALSE(first) << "no data from the sweep";
        std::remove(data.c_str());
        return found;
    }

private:
    int runs_ = 0;
};

void expectAgreement(const OperatingPoint& model, const OperatingPoint& spice) {
    for (const Reading& r : spice.voltages) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(model.v(r.name), r.value, std::max(0.01 * std::abs(r.value), 0.010));
    }
    // Within 2 %; below a nanoampere (an off transistor's leakage, a
    // terminal at rest) within a nanoampere, no meter showing less.
    for (const Reading& r : spice.currents) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(model.i(r.name), r.value, std::max(0.02 * std::abs(r.value), 1e-9));
    }
}

TEST_F(Ngspice, OperatingPointsAndVerdictsAgree) {
    for (const ValueSet& set : kValueSets) {
        for (const Mode mode : kModes) {
            SCOPED_TRACE(std::string(set.name) + ", inputs " + std::to_string(static_cast<int>(inputsOf(mode))));
            const VerdictResult verdict = verdictOf(mode, set.p);
            ASSERT_TRUE(std::holds_alternative<Verdict>(verdict));
            const Verdict& v = std::get<Verdict>(verdict);
            const OperatingPoint first = operatingPoint(mode, set.p, Start::T1On);
            const OperatingPoint second = operatingPoint(mode, set.p, Start::T2On);
            const bool spiceHolds =
                distinctStates(first.v("c1"), first.v("c2"), second.v("c1"), second.v("c2"), set.p.ucc);
            EXPECT_EQ(v.holds, spiceHolds);
            expectAgreement(v.points.front(), first);
            if (v.holds && spiceHolds) expectAgreement(v.points.back(), second);
        }
    }
}

TEST_F(Ngspice, ShaperThresholdsAgree) {
    for (const char* name : {"defaults", "Rb 22k, beta 30", "Rb 47k, beta 30", "beta 20", "Ucc 3", "Ucc 15",
                             "T2's beta 1.3 times T1's"}) {
        SCOPED_TRACE(name);
        const Parameters& p = std::find_if(kValueSets.begin(), kValueSets.end(), [&](const ValueSet& s) {
                                  return std::string(s.name) == name;
                              })->p;
        const ThresholdResult result = shaperThresholds(p);
        ASSERT_TRUE(std::holds_alternative<Thresholds>(result));
        const Thresholds& t = std::get<Thresholds>(result);
        const double step = (t.to - t.from) / 4000;
        const std::optional<double> up = jump(p, t.from, t.to, step);
        const std::optional<double> down = jump(p, t.to, t.from, step);
        ASSERT_EQ(t.up.has_value(), up.has_value());
        ASSERT_EQ(t.down.has_value(), down.has_value());
        if (up) {
            EXPECT_NEAR(*t.up, *up, 0.03 * std::abs(*up));
        }
        if (down) {
            EXPECT_NEAR(*t.down, *down, 0.03 * std::abs(*down));
        }
    }
}

}  // namespace
}  // namespace kovarex::circuit
