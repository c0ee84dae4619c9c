#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/fault.h"
#include "circuit/parameters.h"
#include "scene/element_def.h"

namespace kovarex::circuit {

// A node by its index in Circuit::nodes; 0 is the ground.
using Node = int;
inline constexpr Node kGround = 0;

struct Resistor {
    std::string name;
    Node a, b;  // its current is counted from a to b
    double ohms;
};

// Open at a steady state; only the transient sees it.
struct Capacitor {
    std::string name;
    Node a, b;
    double farads;
};

// A trapezoid pulse, as SPICE's PULSE source writes it: from 0 V, after
// `delay`, up to `height` in `rise`, held for `width`, back to 0 V in `fall`.
struct Pulse {
    double height;  // V
    double delay;   // s
    double rise;    // s
    double width;   // s
    double fall;    // s

    double at(double t) const;
    double end() const { return delay + rise + width + fall; }
};

struct VoltageSource {
    std::string name;
    Node plus, minus;
    double volts;
    // When set, the source's voltage in a transient, and its steady value the pulse's at 0 s.
    std::optional<Pulse> pulse{};
};

// A junction diode by Shockley's law, I = Is (exp(V/Vt) - 1).
struct Diode {
    std::string name;
    Node anode, cathode;
    double is;
};

// An NPN transistor by the transport form of the Ebers-Moll equations.
struct Transistor {
    std::string name;
    Node collector, base, emitter;
    double is;
    double betaF;
    double betaR;
};

// The charges a transistor stores, which only the transient sees: constant
// depletion capacitances of the base-emitter and base-collector junctions, in
// F, and the forward transit time, in s, whose diffusion charge TF * If grows
// with the forward transport current If = Is (exp(Vbe/Vt) - 1).
struct TransistorCharges {
    double cje = 0;
    double cjc = 0;
    double tf = 0;
};

// Those of a small-signal NPN of the kind the drawn circuit uses. A real
// junction's capacitance grows with its forward voltage and shrinks with its
// reverse one; the model keeps it at its zero-bias value.
inline constexpr TransistorCharges kSmallSignalCharges{5e-12, 2e-12, 0.3e-9};

// A netlist as a value: nodes by name, the elements, and the thermal voltage
// and the charges its transistors share.
struct Circuit {
    std::vector<std::string> nodes{"0"};
    std::vector<Resistor> resistors;
    std::vector<Capacitor> capacitors;
    std::vector<VoltageSource> sources;
    std::vector<Diode> diodes;
    std::vector<Transistor> transistors;
    double vt = 0.026;
    TransistorCharges charges;

    // The node of that name, added when it is new.
    Node node(std::string_view name);
    std::optional<Node> find(std::string_view name) const;
    const VoltageSource* source(std::string_view name) const;
    VoltageSource* source(std::string_view name);
};

// The circuit's input as the modes draw it: two inputs (Ug1 on T1's base,
// Ug2 on T2's), one input on T1's base, or one input joining both.
enum class Inputs { Two, Single, Common };

enum class Mode { PositivePulses, NegativePulses, SingleInput, CommonInput, Shaper, Divider };

constexpr Inputs inputsOf(Mode mode) {
    switch (mode) {
        case Mode::PositivePulses:
        case Mode::NegativePulses: return Inputs::Two;
        case Mode::SingleInput:
        case Mode::Shaper: return Inputs::Single;
        case Mode::CommonInput:
        case Mode::Divider: return Inputs::Common;
    }
    return Inputs::Two;
}

// The mode a selector of the column runs, or nothing for another element.
std::optional<Mode> modeOfSelector(ElementId selector);

// The circuit as drawn in that mode, every input at rest (0 V behind the
// source's resistance). The input sources are named VG1 and VG2 with two
// inputs and VG with one.
Circuit drawnCircuit(Mode mode, const Parameters& parameters);
// The same with a fault put in (applyFault); std::invalid_argument when the
// mode's circuit has no such part (faultError tells first).
Circuit drawnCircuit(Mode mode, const Parameters& parameters, const Fault& fault);
std::optional<std::string> faultError(Mode mode, const Fault& fault);

// The temperature, in °C, at which kT/q is `vt`: what a SPICE deck must state
// for its junctions to share the model's thermal voltage.
double temperatureOf(double vt);

// The circuit as a SPICE deck: the title, the elements, the models, the
// temperature, then `commands` (analyses, a .control block) and .end.
std::string spiceDeck(const Circuit& circuit, std::string_view title, std::string_view commands = {});

// The deck of the drawn circuit in that mode with those values.
std::string netlist(Mode mode, const Parameters& parameters, std::string_view commands = {});
std::string netlist(Mode mode, const Parameters& parameters, const Fault& fault, std::string_view commands = {});

}  // namespace kovarex::circuit
