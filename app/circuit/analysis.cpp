/*
 * Solves the flip-flop for its steady states and derives readings, saturation margins, the
 * bit-holding verdict and the shaper's thresholds from them. A start state becomes a vector of
 * guessed node voltages, the solver settles from it, and readingsOf turns the raw solution into
 * values looked up by name. The verdict compares the results of two such starts, while the
 * threshold search keeps one solver and feeds each solution back as the next guess. A solver
 * failure is returned in the result variant and ends the calculation it occurs in.
 */
#include "circuit/analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kovarex::circuit {

namespace {

std::optional<double> lookUp(const std::vector<Reading>& readings, std::string_view name) {
    for (const Reading& r : readings)
        if (r.name == name) return r.value;
    return std::nullopt;
}

// The position in c.sources is also the index into Solution::sourceCurrents and the one
// Solver::setSource takes. The name must exist: source() gives a null pointer otherwise, and the
// subtraction has no meaning then.
std::size_t sourceIndex(const Circuit& c, std::string_view name) {
    return static_cast<std::size_t>(c.source(name) - c.sources.data());
}

}  // namespace

std::optional<double> OperatingPoint::voltage(std::string_view node) const { return lookUp(voltages, node); }

std::optional<double> OperatingPoint::current(std::string_view branch) const { return lookUp(currents, branch); }

OperatingPoint readingsOf(const Circuit& c, const Solution& s) {
    OperatingPoint p;
    const auto v = [&](Node n) { return s.voltages[static_cast<std::size_t>(n)]; };
    // Starts at 1 because node 0 is the ground, the reference of the other voltages.
    for (std::size_t n = 1; n < c.nodes.size(); ++n) p.voltages.push_back({c.nodes[n], s.voltages[n]});
    // The source's current is counted into its + terminal, through it: what
    // it delivers flows the other way.
    p.currents.push_back({"supply", -s.sourceCurrents[sourceIndex(c, "VCC")]});
    for (const Resistor& r : c.resistors) p.currents.push_back({r.name, (v(r.a) - v(r.b)) / r.ohms});
    for (const Transistor& q : c.transistors) {
        const double vb = v(q.base);
        // The solution holds no transistor currents, so they are computed again from the junction
        // voltages, base minus emitter and base minus collector. The gmin is the default one,
        // which matches a Solver built without options, as in operatingPoint.
        const TransistorCurrents i = ebersMoll(q, vb - v(q.emitter), vb - v(q.collector), c.vt, SolverOptions{}.gmin);
        p.currents.push_back({q.name + ".ib", i.ib});
        p.currents.push_back({q.name + ".ic", i.ic});
    }
    return p;
}

// Nodes that are not named here, such as the input terminals, start at 0 V, and names the circuit
// lacks are skipped. With T1On and 6 V the guess is b1 0.7, c1 0.1, c2 6 and b2 0.05; T2On swaps
// the two halves. The guess picks which of two stable states Newton is likely to settle in.
std::vector<double> guessOf(const Circuit& c, Start start, double ucc) {
    std::vector<double> g(c.nodes.size(), 0.0);
    if (start == Start::Stopped) return g;
    const bool t1 = start == Start::T1On;
    const auto set = [&](std::string_view node, double volts) {
        if (std::optional<Node> n = c.find(node)) g[static_cast<std::size_t>(*n)] = volts;
    };
    set("vcc", ucc);
    set(t1 ? "b1" : "b2", 0.7);
    set(t1 ? "c1" : "c2", 0.1);
    set(t1 ? "c2" : "c1", ucc);
    set(t1 ? "b2" : "b1", 0.05);
    return g;
}

OperatingResult operatingPoint(Mode mode, const Parameters& parameters, Start start, const Fault& fault) {
    Parameters p = parameters;
    // Set in the copy before the circuit is built, so that the VCC source and the guess both see 0
    // V.
    if (start == Start::Stopped) p.ucc = 0;
    const Circuit c = drawnCircuit(mode, p, fault);
    Solver solver(c);
    const std::vector<double> guess = guessOf(c, start, p.ucc);
    Solved solved = solver.solve(guess);
    if (const Failure* f = std::get_if<Failure>(&solved)) return *f;
    return readingsOf(c, std::get<Solution>(solved));
}

double saturationMargin(const OperatingPoint& point, const Parameters& parameters) {
    // The conducting transistor is taken to be the one with the larger collector current, T1 on a
    // tie. T2's gain includes the asymmetry, as in drawnCircuit. With beta 100, Ib 0.5 mA and Ic 6
    // mA the margin is 100 * 0.5 / 6, about 8.3.
    const bool t1 = point.i("Q1.ic") >= point.i("Q2.ic");
    const double beta = t1 ? parameters.beta : parameters.beta * parameters.asymmetry;
    return beta * point.i(t1 ? "Q1.ib" : "Q2.ib") / point.i(t1 ? "Q1.ic" : "Q2.ic");
}

bool distinctStates(double c1a, double c2a, double c1b, double c2b, double ucc) {
    // At 6 V the states must differ by more than 60 mV; below 1 V the 10 mV floor takes over, so
    // that small numerical differences do not count as a second state.
    const double apart = std::max(0.01 * ucc, 0.010);
    return std::abs(c1a - c1b) > apart || std::abs(c2a - c2b) > apart;
}

VerdictResult verdictOf(Mode mode, const Parameters& p, const Fault& fault) {
    const OperatingResult first = operatingPoint(mode, p, Start::T1On, fault);
    if (const Failure* f = std::get_if<Failure>(&first)) return *f;
    const OperatingResult second = operatingPoint(mode, p, Start::T2On, fault);
    if (const Failure* f = std::get_if<Failure>(&second)) return *f;
    const OperatingPoint& a = std::get<OperatingPoint>(first);
    const OperatingPoint& b = std::get<OperatingPoint>(second);
    Verdict v;
    v.holds = distinctStates(a.v("c1"), a.v("c2"), b.v("c1"), b.v("c2"), p.ucc);
    v.points.push_back(a);
    if (v.holds) v.points.push_back(b);
    // Filled after the points are final, so margins[i] belongs to points[i] whether there is one
    // or two.
    for (const OperatingPoint& point : v.points) v.margins.push_back(saturationMargin(point, p));
    return v;
}

ThresholdResult shaperThresholds(const Parameters& p, std::optional<double> from, std::optional<double> to) {
    Thresholds t;
    t.from = from.value_or(-p.ucc);
    t.to = to.value_or(p.ucc);
    // One circuit and one solver serve both sweeps; between solves only the voltage of VG changes.
    const Circuit c = drawnCircuit(Mode::Shaper, p);
    const std::size_t input = sourceIndex(c, "VG");
    const std::size_t c2 = static_cast<std::size_t>(*c.find("c2"));
    Solver solver(c);
    // Continued from `from`; should Newton not settle from there (past a fold
    // the last state is far from the new one), from either conducting state.
    const auto solveAt = [&](double u, const std::vector<double>& from) -> std::optional<Solution> {
        solver.setSource(input, u);
        // The order matters: the previous state comes first, so the sweep stays on its branch as
        // long as Newton settles from there. The two fixed guesses are tried only after that
        // fails.
        for (const std::vector<double>& guess :
             {from, guessOf(c, Start::T1On, p.ucc), guessOf(c, Start::T2On, p.ucc)}) {
            Solved s = solver.solve(guess);
            if (Solution* solution = std::get_if<Solution>(&s)) return std::move(*solution);
        }
        return std::nullopt;
    };
    // A jump is a change of c2 by a fifth of Ucc between two inputs 1e-4 of
    // the range apart; a steep but continuous change is none.
    const double jump = 0.2 * p.ucc + 1e-3;
    // For -6 V to +6 V this is 1.2 mV. The absolute value lets a range be given from high to low.
    const double resolution = 1e-4 * std::abs(t.to - t.from);
    constexpr int kSteps = 100;
    // Follows one branch from start to end, in either direction, and gives the first jump, an
    // empty optional when there is none, or the failure. Over 12 V a step is 0.12 V, and seven
    // halvings bring it to about 0.94 mV, below the resolution of 1.2 mV.
    const auto sweep = [&](double start, double end, Start state) -> std::variant<std::optional<double>, Failure> {
        std::optional<Solution> last = solveAt(start, guessOf(c, state, p.ucc));
        if (!last) return Failure::NoConvergence;
        double u = start;
        for (int k = 1; k <= kSteps; ++k) {
            // Computed from start each time, so rounding errors do not add up over the steps.
            const double next = start + (end - start) * k / kSteps;
            std::optional<Solution> s = solveAt(next, last->voltages);
            if (!s) return Failure::NoConvergence;
            if (std::abs(s->voltages[c2] - last->voltages[c2]) <= jump) {
                u = next;
                last = std::move(s);
                continue;
            }
            // Halve the step around the jump, always continuing from the
            // near side, which is still on the branch being followed.
            double lo = u;
            double hi = next;
            Solution far = std::move(*s);
            while (std::abs(hi - lo) > resolution) {
                const double mid = (lo + hi) / 2;
                std::optional<Solution> m = solveAt(mid, last->voltages);
                if (!m) return Failure::NoConvergence;
                // The middle counts as the near side when c2 has moved less than half as far as at
                // the far end. With c2 at 0.1 V near and 5.1 V far, a middle of 0.3 V has moved
                // 0.2 V, less than 2.5 V, so lo moves up to it.
                if (std::abs(m->voltages[c2] - last->voltages[c2]) < std::abs(far.voltages[c2] - last->voltages[c2]) / 2) {
                    lo = mid;
                    last = std::move(m);
                } else {
                    hi = mid;
                    far = std::move(*m);
                }
            }
            // A true jump keeps its height however narrow the interval gets, while a continuous
            // change shrinks with it. In the second case the sweep goes on from hi, because far is
            // the state solved there and not at next.
            if (std::abs(far.voltages[c2] - last->voltages[c2]) > jump) return std::optional<double>((lo + hi) / 2);
            u = hi;
            last = std::move(far);
        }
        return std::optional<double>();
    };
    // At the low end of the default range T1 is held off, so the rising sweep starts with T2
    // conducting; the falling one starts from the opposite state. The two results differ where the
    // circuit has hysteresis.
    const auto up = sweep(t.from, t.to, Start::T2On);
    if (const Failure* f = std::get_if<Failure>(&up)) return *f;
    const auto down = sweep(t.to, t.from, Start::T1On);
    if (const Failure* f = std::get_if<Failure>(&down)) return *f;
    t.up = std::get<std::optional<double>>(up);
    t.down = std::get<std::optional<double>>(down);
    return t;
}

// The three results fail independently of one another. The thresholds are those of the shaper
// circuit whatever the mode.
Analysis analyse(Mode mode, const Parameters& parameters) {
    return {verdictOf(mode, parameters), operatingPoint(mode, parameters, Start::Stopped),
            shaperThresholds(parameters)};
}

}  // namespace kovarex::circuit
