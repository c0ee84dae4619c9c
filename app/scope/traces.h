#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "circuit/solver.h"
#include "circuit/transient.h"
#include "input.h"

namespace kovarex::scope {

// The three channels the scope stacks, top to bottom: the input (Ug, or Ug1
// and Ug2), both bases, both collectors (T2's is Uout).
enum class Channel { Input, Bases, Collectors };
inline constexpr int kChannelCount = 3;

// How a trace is told apart besides its colour: the first trace of a channel
// (T1's, or Ug1) is solid, the second (T2's, or Ug2) dashed; the shaper's
// thresholds are dotted.
enum class Line { Solid, Dashed, Dotted };

struct Trace {
    std::string_view label;  // "Ug", "UB1", "Uout"…, as the schematic names it
    Channel channel;
    Line line;
    int transistor;  // 1 or 2 for T1's or T2's node, 0 for an input
    std::vector<double> volts;  // one per column
};

// What the scope shows for a mode and its values: the time of each column,
// in s, from `times.front()` to `times.back()`, and the traces sampled there.
struct Traces {
    std::vector<double> times;
    std::vector<Trace> traces;  // inputs, then b1, b2, then c1, c2
    // The shaper's switching levels, when it has them.
    std::optional<double> up, down;
    // The model did not settle somewhere; the traces stop there.
    std::optional<circuit::Failure> failure;

    const Trace* trace(std::string_view label) const;
};

// The scope's traces for `columns` columns (at least 2):
// - the shaper: the sine (with its noise) through the circuit over the 14.4 s
//   the animation's plots hold, each column's steady state continued from
//   the last, from T2 conducting (Uout low), as the circuit rests;
// - the divider: its square over the same time, the circuit toggled on each
//   rising edge as a steered stage is (circuit.md tells why the drawn one is
//   not), each state's node voltages the model's operating points at rest;
// - the pulse modes: the transient of the trigger button's pulse.
// A fault is put into the circuit first; the shaper's thresholds are then
// left out, since they are the healthy circuit's.
Traces tracesOf(circuit::Mode mode, const circuit::Parameters& parameters, const Input& input, int columns,
                const circuit::Fault& fault = {});

// The traces of one transient of a pulse mode's circuit (the drawn one, or
// the steered one a slow switch plays), sampled from `from` to `to` s: a
// slow switch shows the span its frames cover.
Traces tracesOf(const circuit::PulseSetup& setup, const circuit::Waveform& waveform, double from, double to,
                int columns);

// The plots' time: 144 points of 100 ms.
inline constexpr double kWindowSeconds = 14.4;

// The input at time t (noise excluded), for a mode of the shaper or divider.
double sineAt(const Input& input, double t);
double squareAt(const Input& input, double t);
inline constexpr double kSquareHigh = 5.0;  // V, the trigger button's pulse

// A trace's value at `t`, between the two columns around it; the first or last
// column's outside them.
double valueAt(const Traces& traces, const Trace& trace, double t);

}  // namespace kovarex::scope
