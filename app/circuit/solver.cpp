#include "circuit/solver.h"

#include <algorithm>
#include <cmath>

#include <Eigen/Dense>

namespace kovarex::circuit {

namespace {

// SPICE's pnjlim: a junction voltage above the critical one may grow by
// about Vt * ln(1 + step / Vt) in one Newton step, the step the diode's
// current would take if it were followed along the exponential.
double limitJunction(double vnew, double vold, double vt, double vcrit) {
    if (vnew > vcrit && std::abs(vnew - vold) > 2 * vt) {
        if (vold > 0) {
            const double arg = 1 + (vnew - vold) / vt;
            return arg > 0 ? vold + vt * std::log(arg) : vcrit;
        }
        return vt * std::log(vnew / vt);
    }
    return vnew;
}

// The voltage above which a junction's current grows faster than a step of
// Newton can follow: where the curve's radius of curvature is smallest.
double criticalVoltage(double is, double vt) { return vt * std::log(vt / (std::sqrt(2.0) * is)); }

struct Junction {
    double current;  // Is (exp(V/Vt) - 1)
    double slope;    // its derivative, S
};

Junction junction(double is, double v, double vt) {
    const double e = std::exp(v / vt);
    return {is * (e - 1), is * e / vt};
}

}  // namespace

TransistorCurrents ebersMoll(const Transistor& q, double vbe, double vbc, double vt, double g) {
    const Junction f = junction(q.is, vbe, vt);
    const Junction r = junction(q.is, vbc, vt);
    return {f.current - r.current - r.current / q.betaR - g * vbc,
            f.current / q.betaF + r.current / q.betaR + g * (vbe + vbc),
            f.slope,
            -r.slope - r.slope / q.betaR - g,
            f.slope / q.betaF + g,
            r.slope / q.betaR + g};
}

struct Solver::Impl {
    Circuit circuit;
    SolverOptions options;
    Eigen::Index nodes = 0;  // unknown node voltages, the ground left out
    Eigen::Index size = 0;
    Eigen::MatrixXd linear;  // resistors and sources: the same at every step
    Eigen::VectorXd sourced;
    // In a transient step, the linear matrix with the constant capacitors'
    // companions C/h added, and their currents at the last time point; at a
    // steady state the linear matrix and zero.
    Eigen::MatrixXd total;
    Eigen::VectorXd charged;
    double h = 0;  // s, the transient's step, 0 at a steady state
    std::vector<double> diffusionBefore;  // each transistor's TF * If at the last time point, C
    Eigen::MatrixXd a;
    Eigen::VectorXd rhs;
    Eigen::VectorXd x;
    Eigen::VectorXd next;
    Eigen::VectorXd scale;  // the largest current into each node, for the residual's tolerance
    Eigen::PartialPivLU<Eigen::MatrixXd> lu;
    // The limited junction voltages of the last step: base-emitter and
    // base-collector of each transistor, then each diode's.
    std::vector<double> junctions;
    double shunt = 0;  // S, from every node to the ground while stepping gmin

    Eigen::Index row(Node n) const { return n - 1; }

    // A conductance g between nodes p and q.
    void conductance(Eigen::MatrixXd& m, Node p, Node q, double g) const {
        if (p != kGround) m(row(p), row(p)) += g;
        if (q != kGround) m(row(q), row(q)) += g;
        if (p != kGround && q != kGround) {
            m(row(p), row(q)) -= g;
            m(row(q), row(p)) -= g;
        }
    }

    void build() {
        nodes = static_cast<Eigen::Index>(circuit.nodes.size()) - 1;
        size = nodes + static_cast<Eigen::Index>(circuit.sources.size());
        linear = Eigen::MatrixXd::Zero(size, size);
        sourced = Eigen::VectorXd::Zero(size);
        for (const Resistor& r : circuit.resistors) conductance(linear, r.a, r.b, 1 / r.ohms);
        for (std::size_t j = 0; j < circuit.sources.size(); ++j) {
            const VoltageSource& s = circuit.sources[j];
            const Eigen::Index k = nodes + static_cast<Eigen::Index>(j);
            if (s.plus != kGround) linear(row(s.plus), k) += 1, linear(k, row(s.plus)) += 1;
            if (s.minus != kGround) linear(row(s.minus), k) -= 1, linear(k, row(s.minus)) -= 1;
            sourced(k) = s.volts;
        }
        total = linear;
        charged = Eigen::VectorXd::Zero(size);
        a.resize(size, size);
        rhs.resize(size);
        x.resize(size);
        next.resize(size);
        scale.resize(size);
        lu = Eigen::PartialPivLU<Eigen::MatrixXd>(size);
        junctions.assign(2 * circuit.transistors.size() + circuit.diodes.size(), 0.0);
    }

    double voltage(const Eigen::VectorXd& v, Node n) const { return n == kGround ? 0.0 : v(row(n)); }

    // A current leaving node k into a device, linearised in the junction
    // voltages vbe (base to emitter) and vbc (base to collector) of a
    // transistor with terminals c, b, e. Into `m` and `r` when given; into
    // the residual otherwise.
    struct Terminals {
        Node c, b, e;
    };

    void stampCurrent(Node k, const Terminals& t, double i0, double gbe, double gbc, double vbe, double vbc) {
        if (k == kGround) return;
        const Eigen::Index at = row(k);
        if (t.b != kGround) a(at, row(t.b)) += gbe + gbc;
        if (t.e != kGround) a(at, row(t.e)) -= gbe;
        if (t.c != kGround) a(at, row(t.c)) -= gbc;
        rhs(at) -= i0 - gbe * vbe - gbc * vbc;
    }

    TransistorCurrents transistorAt(const Transistor& q, double vbe, double vbc) const {
        return ebersMoll(q, vbe, vbc, circuit.vt, options.gmin);
    }

    // Linearises every junction around x, limited; true when no limit acted.
    bool stampDevices(bool first) {
        bool unlimited = true;
        const double vt = circuit.vt;
        const auto limited = [&](double v, std::size_t slot, double is) {
            const double vcrit = criticalVoltage(is, vt);
            const double old = first ? std::min(v, vcrit) : junctions[slot];
            const double l = limitJunction(v, old, vt, vcrit);
            if (l != v) unlimited = false;
            junctions[slot] = l;
            return l;
        };
        std::size_t slot = 0;
        for (const Transistor& q : circuit.transistors) {
            const double vb = voltage(x, q.base);
            const double vbe = limited(vb - voltage(x, q.emitter), slot++, q.is);
            const double vbc = limited(vb - voltage(x, q.collector), slot++, q.is);
            const TransistorCurrents i = transistorAt(q, vbe, vbc);
            const Terminals t{q.collector, q.base, q.emitter};
            stampCurrent(q.collector, t, i.ic, i.dicBe, i.dicBc, vbe, vbc);
            stampCurrent(q.base, t, i.ib, i.dibBe, i.dibBc, vbe, vbc);
            stampCurrent(q.emitter, t, -i.ic - i.ib, -i.dicBe - i.dibBe, -i.dicBc - i.dibBc, vbe, vbc);
            if (h > 0 && circuit.charges.tf > 0) {
                // The diffusion charge's current from base to emitter, (Q - Q before) / h.
                const Junction f = junction(q.is, vbe, vt);
                const double i0 = (circuit.charges.tf * f.current - diffusionBefore[slot / 2 - 1]) / h;
                const double g = circuit.charges.tf * f.slope / h;
                stampCurrent(q.base, t, i0, g, 0, vbe, vbc);
                stampCurrent(q.emitter, t, -i0, -g, 0, vbe, vbc);
            }
        }
        for (const Diode& d : circuit.diodes) {
            const double v = limited(voltage(x, d.anode) - voltage(x, d.cathode), slot++, d.is);
            const Junction j = junction(d.is, v, vt);
            const double i0 = j.current + options.gmin * v;
            const double g = j.slope + options.gmin;
            // A two-terminal device is a transistor's base-emitter pair alone.
            const Terminals t{kGround, d.anode, d.cathode};
            stampCurrent(d.anode, t, i0, g, 0, v, 0);
            stampCurrent(d.cathode, t, -i0, -g, 0, v, 0);
        }
        return unlimited;
    }

    // The currents into each node at v, unlimited, summed: zero at a solution.
    // `scale` receives the largest single current into each node.
    Eigen::VectorXd residual(const Eigen::VectorXd& v) {
        Eigen::VectorXd r = total * v - sourced - charged;
        r.head(nodes) += shunt * v.head(nodes);
        for (Eigen::Index i = 0; i < size; ++i)
            scale(i) = std::max({(total.row(i).transpose().cwiseProduct(v)).cwiseAbs().maxCoeff(), std::abs(sourced(i)),
                                 std::abs(charged(i))});
        const auto add = [&](Node k, double i) {
            if (k == kGround) return;
            r(row(k)) += i;
            scale(row(k)) = std::max(scale(row(k)), std::abs(i));
        };
        for (std::size_t k = 0; k < circuit.transistors.size(); ++k) {
            const Transistor& q = circuit.transistors[k];
            const double vb = voltage(v, q.base);
            const double vbe = vb - voltage(v, q.emitter);
            const TransistorCurrents i = transistorAt(q, vbe, vb - voltage(v, q.collector));
            add(q.collector, i.ic);
            add(q.base, i.ib);
            add(q.emitter, -i.ic - i.ib);
            if (h > 0 && circuit.charges.tf > 0) {
                const double id = (circuit.charges.tf * junction(q.is, vbe, circuit.vt).current - diffusionBefore[k]) / h;
                add(q.base, id);
                add(q.emitter, -id);
            }
        }
        for (const Diode& d : circuit.diodes) {
            const double vd = voltage(v, d.anode) - voltage(v, d.cathode);
            const double i = junction(d.is, vd, circuit.vt).current + options.gmin * vd;
            add(d.anode, i);
            add(d.cathode, -i);
        }
        return r;
    }

    bool settled(bool unlimited) {
        if (!unlimited) return false;
        for (Eigen::Index i = 0; i < size; ++i) {
            const double floor = i < nodes ? options.vntol : options.abstol;
            if (std::abs(next(i) - x(i)) > options.reltol * std::max(std::abs(next(i)), std::abs(x(i))) + floor)
                return false;
        }
        const Eigen::VectorXd r = residual(next);
        for (Eigen::Index i = 0; i < size; ++i) {
            // The sources' rows are voltages: their residual is the source's own error.
            const double floor = i < nodes ? options.abstol : options.vntol;
            if (std::abs(r(i)) > options.reltol * scale(i) + floor) return false;
        }
        return true;
    }

    // Newton's steps from x until they settle: the iterations taken, or
    // nothing. The shunt, when not zero, ties every node to the ground.
    std::variant<int, Failure> newton(int budget) {
        for (int iteration = 1; iteration <= budget; ++iteration) {
            a = total;
            rhs = sourced + charged;
            for (Eigen::Index i = 0; i < nodes; ++i) a(i, i) += shunt;
            const bool unlimited = stampDevices(iteration == 1);
            lu.compute(a);
            // A pivot this small next to the largest entry means a node whose
            // voltage nothing fixes.
            const Eigen::VectorXd pivots = lu.matrixLU().diagonal().cwiseAbs();
            if (pivots.minCoeff() <= 1e-14 * a.cwiseAbs().maxCoeff()) return Failure::Singular;
            next = lu.solve(rhs);
            if (!next.allFinite()) return Failure::NoConvergence;
            const bool done = settled(unlimited);
            x.swap(next);
            if (done) return iteration;
        }
        return Failure::NoConvergence;
    }

    void start(std::span<const double> guess) {
        x.setZero();
        for (Eigen::Index i = 0; i < nodes && static_cast<std::size_t>(i + 1) < guess.size(); ++i)
            x(i) = guess[static_cast<std::size_t>(i + 1)];
    }

    // Where Newton alone wanders, as it does in a bistable circuit between
    // its two states, SPICE's way home: every node tied to the ground by a
    // conductance large enough to make the answer unique and easy, which is
    // then lowered step by step, each step starting from the last answer,
    // until it is gone.
    std::variant<int, Failure> gminStepping(std::span<const double> guess) {
        start(guess);
        int total = 0;
        double g = 1e-2;  // S, a 100 Ohm load on every node
        double settledAt = 0;  // the last shunt Newton settled with
        double factor = 10;
        Eigen::VectorXd good;
        while (true) {
            shunt = g;
            const std::variant<int, Failure> step = newton(options.maxIterations);
            if (const int* n = std::get_if<int>(&step)) {
                total += *n;
                if (g == 0) return total;
                good = x;
                settledAt = g;
                // Down to gmin, then without the shunt, which beside the
                // junctions' own gmin is no step at all.
                g = g <= options.gmin ? 0 : std::max(g / factor, options.gmin);
                continue;
            }
            if (std::get<Failure>(step) == Failure::Singular) return Failure::Singular;
            if (settledAt == 0 || g == 0) return Failure::NoConvergence;
            // Too large a step down: back to the last answer, a smaller step.
            x = good;
            factor = std::sqrt(factor);
            if (factor < 1.01) return Failure::NoConvergence;
            g = std::max(settledAt / factor, options.gmin);
        }
    }

    // A capacitance c between nodes p and q into the step's companions.
    void companion(Node p, Node q, double c, std::span<const double> previous) {
        const double g = c / h;
        conductance(total, p, q, g);
        const double i = g * (previous[static_cast<std::size_t>(p)] - previous[static_cast<std::size_t>(q)]);
        if (p != kGround) charged(row(p)) += i;
        if (q != kGround) charged(row(q)) -= i;
    }

    void prepareStep(std::span<const double> previous, double step) {
        h = step;
        total = linear;
        charged.setZero();
        for (const Capacitor& k : circuit.capacitors) companion(k.a, k.b, k.farads, previous);
        diffusionBefore.clear();
        for (const Transistor& q : circuit.transistors) {
            if (circuit.charges.cje > 0) companion(q.base, q.emitter, circuit.charges.cje, previous);
            if (circuit.charges.cjc > 0) companion(q.base, q.collector, circuit.charges.cjc, previous);
            const double vbe = previous[static_cast<std::size_t>(q.base)] - previous[static_cast<std::size_t>(q.emitter)];
            diffusionBefore.push_back(circuit.charges.tf * junction(q.is, vbe, circuit.vt).current);
        }
    }

    void steady() {
        h = 0;
        total = linear;
        charged.setZero();
    }

    Solved solution(const std::variant<int, Failure>& done) const {
        if (const Failure* f = std::get_if<Failure>(&done)) return *f;
        Solution s;
        s.iterations = std::get<int>(done);
        s.voltages.assign(static_cast<std::size_t>(nodes) + 1, 0.0);
        for (Eigen::Index i = 0; i < nodes; ++i) s.voltages[static_cast<std::size_t>(i + 1)] = x(i);
        for (Eigen::Index j = nodes; j < size; ++j) s.sourceCurrents.push_back(x(j));
        return s;
    }

    Solved solve(std::span<const double> guess) {
        steady();
        start(guess);
        shunt = 0;
        std::variant<int, Failure> done = newton(options.maxIterations);
        if (std::holds_alternative<Failure>(done) && std::get<Failure>(done) == Failure::NoConvergence)
            done = gminStepping(guess);
        shunt = 0;
        return solution(done);
    }

    Solved step(std::span<const double> previous, double step, int iterations) {
        prepareStep(previous, step);
        start(previous);
        shunt = 0;
        const std::variant<int, Failure> done = newton(iterations);
        steady();
        return solution(done);
    }
};

Solver::Solver(const Circuit& circuit, SolverOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->circuit = circuit;
    impl_->options = options;
    impl_->build();
}

Solver::~Solver() = default;
Solver::Solver(Solver&&) noexcept = default;
Solver& Solver::operator=(Solver&&) noexcept = default;

void Solver::setSource(std::size_t index, double volts) {
    impl_->circuit.sources.at(index).volts = volts;
    impl_->sourced(impl_->nodes + static_cast<Eigen::Index>(index)) = volts;
}

Solved Solver::solve(std::span<const double> guess) { return impl_->solve(guess); }

Solved Solver::step(std::span<const double> previous, double h, int iterations) {
    return impl_->step(previous, h, iterations);
}

}  // namespace kovarex::circuit
