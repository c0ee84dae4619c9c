/*
 * Simulates how a circuit answers a pulse on one of its sources. pulseResponse finds the steady
 * state before the pulse, then advances by backward Euler steps whose length follows the estimated
 * error and which end exactly on the pulse's corners. Recorder turns each accepted step into a row
 * of node voltages and branch currents. At the end the last row gives the final state, and the
 * collector that began high gives the switching time.
 */
#include "circuit/transient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace kovarex::circuit {

namespace {

std::optional<std::size_t> indexIn(const std::vector<std::string>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

// The steps right after a corner of the pulse start this short: the local
// truncation error cannot be estimated across the corner, where the source's
// slope jumps, so the first step after it is taken on trust.
constexpr double kStepAfterCorner = 1e-9;  // s

// Keeps references, so the circuit and the waveform must outlive it. The constructor fixes the
// order of the branch columns and add pushes the currents in that same order; a branch added to
// one must be added at the same place in the other.
class Recorder {
public:
    Recorder(const Circuit& c, Waveform& w) : c_(c), w_(w) {
        // The ground is left out, so node n of the circuit is column n - 1 here.
        for (std::size_t n = 1; n < c.nodes.size(); ++n) w.nodes.push_back(c.nodes[n]);
        w.branches.emplace_back("supply");
        for (const Resistor& r : c.resistors) w.branches.push_back(r.name);
        for (const Capacitor& k : c.capacitors) w.branches.push_back(k.name);
        for (const Transistor& q : c.transistors) {
            w.branches.push_back(q.name + ".ib");
            w.branches.push_back(q.name + ".ic");
        }
        vcc_ = static_cast<std::size_t>(c.source("VCC") - c.sources.data());
    }

    // The point at time t, reached in h seconds from `before` (h 0: the
    // steady state the transient starts from).
    void add(double t, const Solution& now, const std::vector<double>& before, double h) {
        const auto v = [&](Node n) { return now.voltages[static_cast<std::size_t>(n)]; };
        const auto rate = [&](Node a, Node b) {
            // A steady state has no rate of change, so capacitors carry no current in the first
            // row, and the division by zero is avoided.
            if (h == 0) return 0.0;
            const auto i = [](Node n) { return static_cast<std::size_t>(n); };
            return (v(a) - v(b) - (before[i(a)] - before[i(b)])) / h;
        };
        w_.times.push_back(t);
        w_.voltages.emplace_back(now.voltages.begin() + 1, now.voltages.end());
        std::vector<double> i;
        i.reserve(w_.branches.size());
        // The solver counts a source's current into its + terminal; the sign is turned so that a
        // supply delivering current reads positive.
        i.push_back(-now.sourceCurrents[vcc_]);
        for (const Resistor& r : c_.resistors) i.push_back((v(r.a) - v(r.b)) / r.ohms);
        for (const Capacitor& k : c_.capacitors) i.push_back(k.farads * rate(k.a, k.b));
        const TransistorCharges& q = c_.charges;
        for (const Transistor& t2 : c_.transistors) {
            const double vbe = v(t2.base) - v(t2.emitter);
            const double vbc = v(t2.base) - v(t2.collector);
            // pulseResponse builds its Solver with the default options, so this gmin is the one
            // that was solved with. Other options there would have to be passed on to here.
            const TransistorCurrents em = ebersMoll(t2, vbe, vbc, c_.vt, SolverOptions{}.gmin);
            double diffusion = 0;
            if (h > 0) {
                const double vbeBefore = before[static_cast<std::size_t>(t2.base)] - before[static_cast<std::size_t>(t2.emitter)];
                // The change of the stored charge tf * If over the step, as the solver stamps it;
                // the -1 of each diode equation cancels in the difference.
                diffusion = q.tf * t2.is * (std::exp(vbe / c_.vt) - std::exp(vbeBefore / c_.vt)) / h;
            }
            const double toCollector = q.cjc * rate(t2.base, t2.collector);
            i.push_back(em.ib + q.cje * rate(t2.base, t2.emitter) + toCollector + diffusion);
            // The base-collector capacitance carries its current in at the base and out at the
            // collector, so it is added to ib and taken from ic.
            i.push_back(em.ic - toCollector);
        }
        w_.currents.push_back(std::move(i));
    }

private:
    const Circuit& c_;
    Waveform& w_;
    std::size_t vcc_ = 0;
};

}  // namespace

std::optional<std::size_t> Waveform::nodeIndex(std::string_view name) const { return indexIn(nodes, name); }

std::optional<std::size_t> Waveform::branchIndex(std::string_view name) const { return indexIn(branches, name); }

PulseSetup defaultPulse(Mode mode) {
    switch (mode) {
        case Mode::PositivePulses: return {mode, Start::T1On, "VG2", kDefaultPulse};
        case Mode::NegativePulses: {
            Pulse p = kDefaultPulse;
            p.height = -p.height;
            return {mode, Start::T1On, "VG1", p};
        }
        case Mode::SingleInput:
        case Mode::Shaper: return {mode, Start::T2On, "VG", kDefaultPulse};
        case Mode::CommonInput:
        case Mode::Divider: return {mode, Start::T1On, "VG", kDefaultPulse};
    }
    return {};
}

Circuit pulsedCircuit(const PulseSetup& setup, const Parameters& parameters) {
    Circuit c = drawnCircuit(setup.mode, parameters, setup.fault);
    VoltageSource* s = c.source(setup.source);
    if (s == nullptr) throw std::invalid_argument("the mode has no source " + setup.source);
    s->pulse = setup.pulse;
    // The steady state is solved with the pulse's level at time 0, so the transient starts without
    // a jump.
    s->volts = setup.pulse.at(0);
    return c;
}

std::optional<Start> stateOf(double c1, double c2, double ucc) {
    // The pair is compared with its own mirror image; when distinctStates cannot tell the two
    // apart, there is no state to name.
    if (!distinctStates(c1, c2, c2, c1, ucc)) return std::nullopt;
    return c1 < c2 ? Start::T1On : Start::T2On;
}

std::optional<double> firstFall(const std::vector<double>& times, const std::vector<double>& volts, double level,
                                double from) {
    for (std::size_t k = 1; k < times.size(); ++k) {
        // Only a segment from at or above the level to below it gets past, so the divisor below is
        // positive. With level 3, a fall from 4 V at 10 ns to 2 V at 20 ns gives 15 ns.
        if (times[k] < from || volts[k - 1] < level || volts[k] >= level) continue;
        return times[k - 1] + (times[k] - times[k - 1]) * (volts[k - 1] - level) / (volts[k - 1] - volts[k]);
    }
    return std::nullopt;
}

PulseResult pulseResponse(const PulseSetup& setup, const Parameters& p, TransientOptions o) {
    return pulseResponse(pulsedCircuit(setup, p), setup, p, o);
}

PulseResult pulseResponse(const Circuit& c, const PulseSetup& setup, const Parameters& p, TransientOptions o) {
    const std::size_t source = static_cast<std::size_t>(c.source(setup.source) - c.sources.data());
    const Pulse& u = setup.pulse;
    Solver solver(c);
    // A bistable circuit has more than one steady state; the guess steers Newton towards the
    // wanted one.
    Solved dc = solver.solve(guessOf(c, setup.from, p.ucc));
    if (const Failure* f = std::get_if<Failure>(&dc)) return *f;

    PulseResponse r;
    r.before = setup.from;
    Recorder record(c, r.waveform);
    Solution now = std::get<Solution>(std::move(dc));
    record.add(0, now, now.voltages, 0);

    const double stop = u.end() + std::max(o.settle, o.timeConstants * p.rin * p.cin);
    // In time order, with stop last. The search takes the first corner later than t, so corners
    // that coincide, as with a zero rise, are passed together.
    const std::array corners{u.delay, u.delay + u.rise, u.delay + u.rise + u.width, u.end(), stop};
    const double longest = stop / 200;
    std::vector<double> x0 = now.voltages;
    std::vector<double> xm1 = x0;
    double t = 0;
    double h = kStepAfterCorner;
    double hPrev = 0;
    bool atCorner = true;
    while (t < stop) {
        const double corner = *std::find_if(corners.begin(), corners.end(), [&](double k) { return k > t * (1 + 1e-12); });
        const double hh = std::min(h, corner - t);
        // A step that would end just short of a corner ends at it.
        const bool reaches = hh >= corner - t - 1e-3 * hh;
        const double next = reaches ? corner : t + hh;
        solver.setSource(source, u.at(next));
        Solved s = solver.step(x0, next - t, o.iterations);
        if (std::holds_alternative<Failure>(s)) {
            ++r.rejected;
            // x0 and t are untouched, so the next pass retries from the same point with an eighth
            // of the step.
            h = (next - t) / 8;
            if (h < o.minStep) return Failure::NoConvergence;
            continue;
        }
        Solution& x1 = std::get<Solution>(s);
        const double step = next - t;
        double grow = 2;
        if (!atCorner && hPrev > 0) {
            // Backward Euler's local error, h^2/2 x'', with x'' from the slopes of this step and the last.
            double worst = 0;
            for (std::size_t n = 1; n < x0.size(); ++n) {
                const double slopeNow = (x1.voltages[n] - x0[n]) / step;
                const double slopeBefore = (x0[n] - xm1[n]) / hPrev;
                // The slopes belong to the middles of the two steps, (step + hPrev) / 2 apart,
                // which turns h^2/2 x'' into this form.
                const double error = step * step / (step + hPrev) * std::abs(slopeNow - slopeBefore);
                worst = std::max(worst, error / (o.vntol + o.reltol * std::abs(x1.voltages[n])));
            }
            if (worst > 1) {
                ++r.rejected;
                // The error grows with the square of the step, hence the root: a worst of 4 gives
                // 0.45 of the step. One retry cuts to a quarter at most.
                h = step * std::max(0.25, 0.9 / std::sqrt(worst));
                if (h < o.minStep) return Failure::NoConvergence;
                continue;
            }
            // Growth reaches its cap of 2 once worst is about 0.2; the 1e-4 keeps a zero error
            // from dividing by zero.
            grow = std::min(2.0, 0.9 / std::sqrt(std::max(worst, 1e-4)));
        }
        r.iterations += x1.iterations;
        ++r.steps;
        // Must come before the swap below, while x0 still holds the point the step started from.
        record.add(next, x1, x0, step);
        xm1.swap(x0);
        x0 = x1.voltages;
        hPrev = step;
        t = next;
        // Set after the step is accepted, so the next step skips the error test and the one after
        // it compares two slopes from the same side of the corner.
        atCorner = reaches;
        h = std::min(step * grow, longest);
        if (atCorner) h = std::min(h, kStepAfterCorner);
    }

    const Waveform& w = r.waveform;
    const std::vector<double>& last = w.voltages.back();
    const double c1 = last[*w.nodeIndex("c1")];
    const double c2 = last[*w.nodeIndex("c2")];
    r.after = stateOf(c1, c2, p.ucc);
    r.switched = r.after.has_value() && *r.after != r.before;
    // With T1On, c1 is the lower collector, so c2 is the one expected to fall.
    const std::size_t high = *w.nodeIndex(r.before == Start::T1On ? "c2" : "c1");
    std::vector<double> collector;
    collector.reserve(w.times.size());
    for (const std::vector<double>& point : w.voltages) collector.push_back(point[high]);
    // Counted from the start of the pulse to half the supply. A collector that dips and recovers
    // also gets a time, so switchingTime alone does not mean the state changed.
    if (const std::optional<double> fall = firstFall(w.times, collector, p.ucc / 2, u.delay))
        r.switchingTime = *fall - u.delay;
    return r;
}

}  // namespace kovarex::circuit
