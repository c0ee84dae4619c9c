#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "circuit/solver.h"

namespace kovarex::circuit {

struct Reading {
    std::string name;
    double value;
};

// A steady state by name: each node's voltage to ground (c1, c2, b1, b2, the
// terminals u..., the sources' inner nodes g...), in V, and each branch's
// current, in A: "supply" (what +Ucc delivers), each resistor's from the first
// node of its netlist line to the second (R1 and R4 from +Ucc into the
// collectors, R2 from c1 to b2, R3 from c2 to b1, RIN... from the base to the
// terminal), and each transistor's base and collector currents, into the
// terminal ("Q1.ib", "Q1.ic").
struct OperatingPoint {
    std::vector<Reading> voltages;
    std::vector<Reading> currents;

    std::optional<double> voltage(std::string_view node) const;
    std::optional<double> current(std::string_view branch) const;
    // Unchecked, for names the drawn circuit always has.
    double v(std::string_view node) const { return *voltage(node); }
    double i(std::string_view branch) const { return *current(branch); }
};

OperatingPoint readingsOf(const Circuit& circuit, const Solution& solution);

// Where Newton starts: T1 conducting (b1 high, c1 low, c2 near +Ucc), T2
// conducting, or the supply switched off (Ucc 0 V, every node at 0 V).
enum class Start { T1On, T2On, Stopped };

// The node voltages of that start in the circuit, for Solver::solve.
std::vector<double> guessOf(const Circuit& circuit, Start start, double ucc);

using OperatingResult = std::variant<OperatingPoint, Failure>;

OperatingResult operatingPoint(Mode mode, const Parameters& parameters, Start start, const Fault& fault = {});

// How deep the conducting transistor of a state is in saturation: its base
// current against the collector current over beta, beta * Ib / Ic. Above 1
// the base gets more than the collector can use; at 1 the transistor is at
// the edge of the active region.
double saturationMargin(const OperatingPoint& point, const Parameters& parameters);

// Whether the circuit keeps a bit: the two starts settle in two different
// states (c1 or c2 apart by more than 1 % of Ucc, and at least 10 mV). The
// first point is the one from T1 conducting; a circuit that does not hold has
// one point only.
struct Verdict {
    bool holds = false;
    std::vector<OperatingPoint> points;
    std::vector<double> margins;  // of each point, by saturationMargin
};

using VerdictResult = std::variant<Verdict, Failure>;

VerdictResult verdictOf(Mode mode, const Parameters& parameters, const Fault& fault = {});

// The two states differ in the sense of the verdict.
bool distinctStates(double c1a, double c2a, double c1b, double c2b, double ucc);

// The shaper's input swept slowly up and down, each step's steady state
// continued from the last: the input voltages, in V, at which c2 jumps, or
// nothing where it changes without a jump within the swept range.
struct Thresholds {
    double from = 0;  // the swept range, V
    double to = 0;
    std::optional<double> up;    // rising input: T1 switches on, c2 jumps up
    std::optional<double> down;  // falling input: T1 switches off, c2 jumps down
};

using ThresholdResult = std::variant<Thresholds, Failure>;

// The range is -Ucc to +Ucc unless given; the jumps are found to within
// 1e-4 of the range.
ThresholdResult shaperThresholds(const Parameters& parameters, std::optional<double> from = {},
                                 std::optional<double> to = {});

// Everything the panel shows of one set of values: the operating points from
// both starts and stopped, the verdict, and the shaper's thresholds.
struct Analysis {
    VerdictResult verdict;
    OperatingResult stopped;
    ThresholdResult thresholds;
};

Analysis analyse(Mode mode, const Parameters& parameters);

}  // namespace kovarex::circuit
