// The solver on small circuits whose answer is known independently of it.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "circuit/solver.h"

namespace kovarex::circuit {
namespace {

constexpr double kVt = 0.026;  // V

Solution solved(const Circuit& c, std::vector<double> guess = {}) {
    Solver solver(c);
    Solved s = solver.solve(guess);
    EXPECT_TRUE(std::holds_alternative<Solution>(s));
    return std::holds_alternative<Solution>(s) ? std::get<Solution>(s) : Solution{};
}

double at(const Circuit& c, const Solution& s, std::string_view node) {
    return s.voltages.at(static_cast<std::size_t>(*c.find(node)));
}

TEST(Solver, DividerIsSolvedExactly) {
    Circuit c;
    const Node top = c.node("top");
    const Node mid = c.node("mid");
    c.sources.push_back({"V1", top, kGround, 10.0});
    c.resistors.push_back({"RA", top, mid, 1e3});
    c.resistors.push_back({"RB", mid, kGround, 3e3});
    const Solution s = solved(c);
    EXPECT_NEAR(at(c, s, "mid"), 7.5, 1e-12);
    // The source's current is counted into its + terminal: 10 V / 4 kOhm out of it.
    EXPECT_NEAR(s.sourceCurrents.at(0), -2.5e-3, 1e-15);
}

// A diode behind a resistor: the current that satisfies both Ohm's and
// Shockley's law, found here by bisection of the one equation.
TEST(Solver, DiodeFollowsShockleysLaw) {
    struct Case {
        double volts, ohms, is;
    };
    for (const Case k : {Case{5.0, 1e3, 1e-14}, Case{0.3, 1e3, 1e-14}, Case{12.0, 100.0, 1e-12}, Case{-5.0, 1e3, 1e-14}}) {
        Circuit c;
        c.vt = kVt;
        const Node in = c.node("in");
        const Node a = c.node("a");
        c.sources.push_back({"V1", in, kGround, k.volts});
        c.resistors.push_back({"R1", in, a, k.ohms});
        c.diodes.push_back({"D1", a, kGround, k.is});
        const Solution s = solved(c);
        double lo = std::min(k.volts, 0.0);
        double hi = std::max(k.volts, 0.0);
        for (int i = 0; i < 200; ++i) {
            const double v = (lo + hi) / 2;
            const double excess = (k.volts - v) / k.ohms - k.is * std::expm1(v / kVt);
            (excess > 0 ? lo : hi) = v;
        }
        SCOPED_TRACE(k.volts);
        EXPECT_NEAR(at(c, s, "a"), lo, 1e-6);
        // gmin across the junction is the only difference, a picoampere's worth.
        EXPECT_NEAR(-s.sourceCurrents[0], (k.volts - lo) / k.ohms, 1e-6 * std::abs(k.volts / k.ohms) + 1e-11);
    }
}

// In the forward-active region Ic = Is exp(Vbe/Vt) and Ib = Ic / betaF, the
// base-collector junction being reverse biased; the base is driven through a
// resistor, so the base voltage is found by Newton too.
TEST(Solver, TransistorInForwardActiveRegion) {
    Circuit c;
    c.vt = kVt;
    const Node vcc = c.node("vcc");
    const Node in = c.node("in");
    const Node b = c.node("b");
    const Node col = c.node("c");
    c.sources.push_back({"VCC", vcc, kGround, 10.0});
    c.sources.push_back({"VB", in, kGround, 2.0});
    c.resistors.push_back({"RB", in, b, 470e3});
    c.resistors.push_back({"RC", vcc, col, 2.2e3});
    const double is = 1e-14;
    const double beta = 150;
    c.transistors.push_back({"Q1", col, b, kGround, is, beta, 1.0});
    const Solution s = solved(c);
    const double vb = at(c, s, "b");
    const double vc = at(c, s, "c");
    const double ib = (2.0 - vb) / 470e3;
    const double ic = (10.0 - vc) / 2.2e3;
    ASSERT_GT(vc, vb) << "not in the forward-active region";
    EXPECT_NEAR(ic, is * std::exp(vb / kVt), 1e-6 * ic);
    EXPECT_NEAR(ic / ib, beta, 1e-4 * beta);
    const TransistorCurrents q = ebersMoll(c.transistors[0], vb, vb - vc, kVt, 1e-12);
    EXPECT_NEAR(q.ic, ic, 1e-6 * ic);
    EXPECT_NEAR(q.ib, ib, 1e-6 * ib);
}

// Limiting the junctions brings Newton home from a guess far from the answer.
TEST(Solver, ConvergesFromAWildGuess) {
    Circuit c;
    c.vt = kVt;
    const Node in = c.node("in");
    const Node a = c.node("a");
    c.sources.push_back({"V1", in, kGround, 5.0});
    c.resistors.push_back({"R1", in, a, 1e3});
    c.diodes.push_back({"D1", a, kGround, 1e-14});
    const Solution far = solved(c, {0.0, 5.0, 40.0});
    const Solution near = solved(c);
    EXPECT_NEAR(at(c, far, "a"), at(c, near, "a"), 1e-7);
}

TEST(Solver, FailsClearly) {
    Circuit floating;
    const Node a = floating.node("a");
    const Node b = floating.node("b");
    floating.sources.push_back({"V1", a, kGround, 1.0});
    floating.capacitors.push_back({"C1", a, b, 1e-9});  // b hangs on a capacitor alone
    EXPECT_EQ(std::get<Failure>(Solver(floating).solve({})), Failure::Singular);

    Circuit diode;
    const Node in = diode.node("in");
    const Node d = diode.node("d");
    diode.sources.push_back({"V1", in, kGround, 5.0});
    diode.resistors.push_back({"R1", in, d, 1e3});
    diode.diodes.push_back({"D1", d, kGround, 1e-14});
    SolverOptions hurried;
    hurried.maxIterations = 3;
    EXPECT_EQ(std::get<Failure>(Solver(diode, hurried).solve({})), Failure::NoConvergence);
}

}  // namespace
}  // namespace kovarex::circuit
