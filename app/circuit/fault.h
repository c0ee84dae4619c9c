#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kovarex::circuit {

struct Circuit;

// A fault to find, put into one part of the drawn circuit: what a pupil with
// a meter looks for on a board that does not work.
enum class FaultKind {
    None,
    ResistorOpen,           // the resistor is gone: nothing flows through it
    ResistorShorted,        // a wire across it
    BaseEmitterOpen,        // the base-emitter junction is broken: the emitter hangs free
    CollectorEmitterShort,  // a wire from the collector to the emitter
    CapacitorMissing,       // the capacitor is not there (only the transient sees it)
};

// What a fault's part is.
enum class PartKind { None, Resistor, Transistor, Capacitor };

struct FaultDef {
    FaultKind kind;
    std::string_view name;  // as kovarex-scenario's fault command takes it
    PartKind part;
};

inline constexpr std::array<FaultDef, 6> kFaults{{
    {FaultKind::None, "none", PartKind::None},
    {FaultKind::ResistorOpen, "open", PartKind::Resistor},
    {FaultKind::ResistorShorted, "short", PartKind::Resistor},
    {FaultKind::BaseEmitterOpen, "be-open", PartKind::Transistor},
    {FaultKind::CollectorEmitterShort, "ce-short", PartKind::Transistor},
    {FaultKind::CapacitorMissing, "missing", PartKind::Capacitor},
}};

// The row of a fault by its name, or nothing.
const FaultDef* faultNamed(std::string_view name);
constexpr const FaultDef& faultDef(FaultKind kind) {
    for (const FaultDef& def : kFaults)
        if (def.kind == kind) return def;
    return kFaults[0];
}

// The kind, and the part by its name in the netlist (R1, RIN2, Q1, CIN1, ...).
struct Fault {
    FaultKind kind = FaultKind::None;
    std::string part;

    bool operator==(const Fault&) const = default;
};

// A wire, as the model and the deck write it: small beside every resistor
// of the circuit, yet a conductance the solver's matrix takes in its stride.
inline constexpr double kShortOhms = 1e-3;

// Puts the fault into the circuit: the resistor removed or replaced by a
// wire, the transistor's emitter moved to a node of its own ("e1" for Q1),
// a wire RCE1 from Q1's collector to its emitter, the capacitor removed. Why
// it cannot, when the circuit has no such part of the fault's kind; nothing
// when it did.
std::optional<std::string> applyFault(Circuit& circuit, const Fault& fault);

}  // namespace kovarex::circuit
