#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "circuit/circuit.h"

namespace kovarex::circuit {

struct SolverOptions {
    // A step is small enough when each node voltage moved by less than
    // reltol of itself plus vntol, and the currents into each node sum to less
    // than reltol of the largest of them plus abstol. Tighter than SPICE's
    // defaults (1e-3, 1 uV, 1 pA): Newton's last steps cost little and a
    // comparison with another simulator wants this side's error negligible.
    double reltol = 1e-7;
    double vntol = 1e-9;   // V
    double abstol = 1e-13; // A
    // A conductance across each junction, as SPICE puts one, so that no node
    // hangs on reverse-biased junctions alone.
    double gmin = 1e-12;   // S
    int maxIterations = 150;
};

// The answer of a steady state: every node voltage (index 0, the ground, is
// 0 V) and the current through each voltage source, into its + terminal, in
// the order of Circuit::sources.
struct Solution {
    std::vector<double> voltages;
    std::vector<double> sourceCurrents;
    int iterations = 0;
};

enum class Failure {
    NoConvergence,  // Newton's steps did not settle within maxIterations
    Singular,       // a node is left without a path that fixes its voltage
};

using Solved = std::variant<Solution, Failure>;

// A transistor's collector and base currents, into the terminals, in A, at
// the junction voltages vbe and vbc, and their derivatives in S: the
// transport form of the Ebers-Moll equations,
//   Ic = Is (e^(vbe/Vt) - e^(vbc/Vt)) - Is/betaR (e^(vbc/Vt) - 1),
//   Ib = Is/betaF (e^(vbe/Vt) - 1) + Is/betaR (e^(vbc/Vt) - 1),
// with gmin across each junction.
struct TransistorCurrents {
    double ic, ib;
    double dicBe, dicBc, dibBe, dibBc;
};

TransistorCurrents ebersMoll(const Transistor& q, double vbe, double vbc, double vt, double gmin);

// A steady state of a circuit by modified nodal analysis: the node voltages
// and the sources' currents are the unknowns, the junctions are linearised
// around the last iterate at each Newton step, and the junction voltages are
// limited between steps as SPICE's pnjlim limits them, so that an exponential
// never runs away from a poor guess. The capacitors are open.
class Solver {
public:
    explicit Solver(const Circuit& circuit, SolverOptions options = {});
    ~Solver();
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;

    // Sets the voltage of source `index` (of Circuit::sources) for the next solves.
    void setSource(std::size_t index, double volts);

    // From `guess`, the node voltages to start at (index by node, the ground
    // included); an empty guess starts from 0 V everywhere.
    Solved solve(std::span<const double> guess);

    // One step of a transient by backward Euler: `h` seconds on from the node
    // voltages `previous` (index by node), each capacitor and each stored
    // charge replaced by its companion, a conductance C/h and the current of
    // the charge at `previous`. Newton starts at `previous` and may take at
    // most `iterations`; no gmin stepping, since a smaller step is the
    // transient's way home.
    Solved step(std::span<const double> previous, double h, int iterations);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kovarex::circuit
