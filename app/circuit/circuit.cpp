/*
 * Builds the flip-flop as a list of named nodes and elements and writes such a list out as a SPICE
 * deck. drawnCircuit lays down the fixed core of two cross-coupled transistors and then the input
 * networks the mode calls for; a fault, if any, is applied to the finished circuit. The netlist
 * functions pass that circuit to spiceDeck, which needs nothing but the circuit, a title and the
 * commands. Elements refer to nodes by index, so nodes are only ever appended here.
 */
#include "circuit/circuit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace kovarex::circuit {

// Takes the length of each phase off t in turn, so each test sees the time since its own phase
// began. With height 5, delay 1, rise 1, width 2 and fall 1, t = 1.5 gives 2.5 on the way up and t
// = 4.5 gives 2.5 on the way down. A rise or fall of zero fails its strict comparison, so there is
// no division by zero.
double Pulse::at(double t) const {
    if (t <= delay) return 0;
    t -= delay;
    if (t < rise) return height * t / rise;
    t -= rise;
    if (t <= width) return height;
    t -= width;
    if (t < fall) return height * (1 - t / fall);
    return 0;
}

// Asking twice for one name gives the same index, which is how elements come to share a node.
Node Circuit::node(std::string_view name) {
    if (std::optional<Node> n = find(name)) return *n;
    nodes.emplace_back(name);
    return static_cast<Node>(nodes.size() - 1);
}

std::optional<Node> Circuit::find(std::string_view name) const {
    const auto it = std::find(nodes.begin(), nodes.end(), name);
    if (it == nodes.end()) return std::nullopt;
    return static_cast<Node>(it - nodes.begin());
}

// The pointer goes into the sources vector, so adding a source can invalidate it. It is null for
// an unknown name.
const VoltageSource* Circuit::source(std::string_view name) const {
    for (const VoltageSource& s : sources)
        if (s.name == name) return &s;
    return nullptr;
}

VoltageSource* Circuit::source(std::string_view name) {
    // Casting const away is allowed because this overload is called on a circuit that is not const
    // itself.
    return const_cast<VoltageSource*>(std::as_const(*this).source(name));
}

namespace {

struct SelectorMode {
    ElementId selector;
    Mode mode;
};

// The rows follow the order of Mode, not the numbers of the panels.
constexpr std::array<SelectorMode, 6> kSelectorModes{{
    {ElementId::Panel2, Mode::PositivePulses},
    {ElementId::Panel3, Mode::NegativePulses},
    {ElementId::Panel6, Mode::SingleInput},
    {ElementId::Panel8, Mode::CommonInput},
    {ElementId::Panel4, Mode::Shaper},
    {ElementId::Panel5, Mode::Divider},
}};

// An input network, a resistor bridged by a capacitor, from T1's or T2's base
// (`network` "1" or "2") to the terminal; the terminal and the source behind
// it are added with the first network that ends there (`terminal` "1", "2",
// or "" for the one input).
void addInput(Circuit& c, const Parameters& p, std::string_view network, std::string_view terminal) {
    const std::string n(network);
    const std::string t(terminal);
    // The base must already be in the circuit, since the result of find is used unchecked;
    // drawnCircuit creates b1 and b2 first.
    const Node base = *c.find("b" + n);
    // Must be read before the next line, which creates the terminal if it is new. With a common
    // input the first call adds RIN1, CIN1, RG and VG; the second finds "u" present, adds RIN2 and
    // CIN2 and stops, so both networks share one source.
    const bool sourced = c.find("u" + t).has_value();
    const Node u = c.node("u" + t);
    c.resistors.push_back({"RIN" + n, base, u, p.rin});
    c.capacitors.push_back({"CIN" + n, base, u, p.cin});
    if (sourced) return;
    const Node inner = c.node("g" + t);
    c.resistors.push_back({"RG" + t, u, inner, p.rg});
    c.sources.push_back({"VG" + t, inner, kGround, 0.0});
}

std::string number(double v) {
    char text[32];
    // Nine significant digits, with an exponent where it is shorter: 10000 stays "10000" and 1e-9
    // becomes "1e-09". The longest such text fits the buffer easily.
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

}  // namespace

std::optional<Mode> modeOfSelector(ElementId selector) {
    for (const SelectorMode& row : kSelectorModes)
        if (row.selector == selector) return row.mode;
    return std::nullopt;
}

Circuit drawnCircuit(Mode mode, const Parameters& p) {
    Circuit c;
    c.vt = p.vt;
    c.charges = kSmallSignalCharges;
    // The creation order fixes the indices: vcc 1, c1 2, c2 3, b1 4, b2 5, with input nodes after
    // them.
    const Node vcc = c.node("vcc");
    const Node c1 = c.node("c1");
    const Node c2 = c.node("c2");
    const Node b1 = c.node("b1");
    const Node b2 = c.node("b2");
    c.sources.push_back({"VCC", vcc, kGround, p.ucc});
    c.resistors.push_back({"R1", vcc, c1, p.rc});
    c.resistors.push_back({"R4", vcc, c2, p.rc});
    // Each collector drives the other transistor's base, the feedback that lets the circuit have
    // two stable states.
    c.resistors.push_back({"R2", c1, b2, p.rb});
    c.resistors.push_back({"R3", c2, b1, p.rb});
    c.transistors.push_back({"Q1", c1, b1, kGround, p.is, p.beta, 1.0});
    c.transistors.push_back({"Q2", c2, b2, kGround, p.is, p.beta * p.asymmetry, 1.0});
    // Depends on the inputs and not on the mode itself, so the two pulse modes give the same
    // circuit, as do SingleInput and Shaper, and CommonInput and Divider.
    switch (inputsOf(mode)) {
        case Inputs::Two:
            addInput(c, p, "1", "1");
            addInput(c, p, "2", "2");
            break;
        case Inputs::Single: addInput(c, p, "1", ""); break;
        case Inputs::Common:
            addInput(c, p, "1", "");
            addInput(c, p, "2", "");
            break;
    }
    return c;
}

double temperatureOf(double vt) {
    // The SI's exact values of the charge and Boltzmann's constant.
    constexpr double charge = 1.602176634e-19;  // C
    constexpr double boltzmann = 1.380649e-23;  // J/K
    // For vt = 0.026 V the quotient is about 301.72 K, which gives about 28.57 °C.
    return vt * charge / boltzmann - 273.15;
}

std::string spiceDeck(const Circuit& c, std::string_view title, std::string_view commands) {
    // SPICE reads the first line of a deck as its title, so nothing may come before it.
    std::string deck(title);
    deck += '\n';
    const auto name = [&](Node n) { return c.nodes[static_cast<std::size_t>(n)]; };
    const auto line = [&](const std::string& element, Node a, Node b, const std::string& value) {
        deck += element + ' ' + name(a) + ' ' + name(b) + ' ' + value + '\n';
    };
    for (const VoltageSource& s : c.sources) {
        // A pulse replaces the DC value. PULSE takes the fall time before the width, unlike the
        // order of the fields in Pulse. The period is twice the pulse's end, so a run shorter than
        // that sees one pulse.
        std::string value = "DC " + number(s.volts);
        // SPICE's period is one pulse long and more: a single pulse.
        if (const std::optional<Pulse>& u = s.pulse)
            value = "PULSE(0 " + number(u->height) + ' ' + number(u->delay) + ' ' + number(u->rise) + ' ' +
                    number(u->fall) + ' ' + number(u->width) + ' ' + number(2 * u->end()) + ')';
        line(s.name, s.plus, s.minus, value);
    }
    for (const Resistor& r : c.resistors) line(r.name, r.a, r.b, number(r.ohms));
    for (const Capacitor& k : c.capacitors) line(k.name, k.a, k.b, number(k.farads));
    // One model for each distinct set of a device's values: QN, QN2, ... and
    // DN, DN2, ...
    std::vector<std::string> npn;
    std::vector<std::string> diodes;
    // Models are told apart by their printed values, and the position in the list gives the
    // number. With k = 1 both transistors use QN; with k = 0.5 their BF is 100 and 50, and Q2 gets
    // QN2.
    const auto model = [](std::vector<std::string>& models, const std::string& prefix, const std::string& values) {
        auto it = std::find(models.begin(), models.end(), values);
        if (it == models.end()) it = models.insert(models.end(), values);
        const std::size_t i = static_cast<std::size_t>(it - models.begin());
        return prefix + (i == 0 ? "" : std::to_string(i + 1));
    };
    for (const Diode& d : c.diodes) line(d.name, d.anode, d.cathode, model(diodes, "DN", "IS=" + number(d.is)));
    // MJE and MJC 0 keep ngspice's junction capacitances at their zero-bias
    // values, as the model's are.
    const std::string charges = c.charges.cje == 0 && c.charges.cjc == 0 && c.charges.tf == 0
                                    ? std::string()
                                    : " CJE=" + number(c.charges.cje) + " CJC=" + number(c.charges.cjc) +
                                          " TF=" + number(c.charges.tf) + " MJE=0 MJC=0";
    // SPICE expects the terminals in the order collector, base, emitter. Building these lines also
    // fills npn, so the .model lines can only be written afterwards.
    for (const Transistor& t : c.transistors)
        deck += t.name + ' ' + name(t.collector) + ' ' + name(t.base) + ' ' + name(t.emitter) + ' ' +
                model(npn, "QN",
                      "IS=" + number(t.is) + " BF=" + number(t.betaF) + " BR=" + number(t.betaR) + charges) +
                '\n';
    for (std::size_t i = 0; i < diodes.size(); ++i)
        deck += ".model DN" + (i == 0 ? std::string() : std::to_string(i + 1)) + " D(" + diodes[i] + ")\n";
    for (std::size_t i = 0; i < npn.size(); ++i)
        deck += ".model QN" + (i == 0 ? std::string() : std::to_string(i + 1)) + " NPN(" + npn[i] + ")\n";
    // TNOM equals TEMP so that the simulator does not rescale IS and the other values from its own
    // nominal temperature to this one.
    const std::string t = number(temperatureOf(c.vt));
    deck += ".options TEMP=" + t + " TNOM=" + t + '\n';
    deck += commands;
    // Ends the last command's line, since .end has to stand on a line of its own.
    if (!commands.empty() && !commands.ends_with('\n')) deck += '\n';
    deck += ".end\n";
    return deck;
}

std::string netlist(Mode mode, const Parameters& parameters, std::string_view commands) {
    return spiceDeck(drawnCircuit(mode, parameters), "Kovarex flip-flop", commands);
}

Circuit drawnCircuit(Mode mode, const Parameters& parameters, const Fault& fault) {
    Circuit c = drawnCircuit(mode, parameters);
    // Turns the message of applyFault into an exception, so a circuit that is returned does
    // contain the fault.
    if (std::optional<std::string> why = applyFault(c, fault)) throw std::invalid_argument(*why);
    return c;
}

std::optional<std::string> faultError(Mode mode, const Fault& fault) {
    // The default values will do, because whether a fault fits depends on the names of the parts
    // and not on their values.
    Circuit c = drawnCircuit(mode, defaultParameters());
    return applyFault(c, fault);
}

// The deck's title names the fault, so that a file says what it holds.
std::string netlist(Mode mode, const Parameters& parameters, const Fault& fault, std::string_view commands) {
    std::string title = "Kovarex flip-flop";
    if (fault.kind != FaultKind::None) title.append(", fault ").append(faultDef(fault.kind).name).append(" ").append(fault.part);
    return spiceDeck(drawnCircuit(mode, parameters, fault), title, commands);
}

}  // namespace kovarex::circuit
