/*
 * Puts a single fault into a circuit that is already built, by removing, changing or adding an
 * element. applyFault looks the part up by name in the list for the fault's kind, then edits that
 * list in place. If the part is not found, the circuit stays as it was and the caller gets a
 * message listing the parts that would fit.
 */
#include "circuit/fault.h"

#include <algorithm>

#include "circuit/circuit.h"

namespace kovarex::circuit {

namespace {

// Gives an iterator, not a pointer, so that the caller can pass it to erase; end() means there is
// no such part.
template <typename Part>
typename std::vector<Part>::iterator named(std::vector<Part>& parts, std::string_view name) {
    return std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == name; });
}

std::string partsOf(const Circuit& c, PartKind kind) {
    std::string names;
    const auto add = [&](const std::string& name) { names.append(names.empty() ? "" : ", ").append(name); };
    if (kind == PartKind::Resistor)
        for (const Resistor& r : c.resistors) add(r.name);
    if (kind == PartKind::Transistor)
        for (const Transistor& q : c.transistors) add(q.name);
    if (kind == PartKind::Capacitor)
        for (const Capacitor& k : c.capacitors) add(k.name);
    return names;
}

}  // namespace

const FaultDef* faultNamed(std::string_view name) {
    for (const FaultDef& def : kFaults)
        if (def.name == name) return &def;
    return nullptr;
}

std::optional<std::string> applyFault(Circuit& c, const Fault& f) {
    const FaultDef& def = faultDef(f.kind);
    // In a single-input circuit, "open" on R9 ends with (R1, R4, R2, R3, RIN1, RG), the order in
    // which the parts were added.
    const auto missing = [&] {
        return "the circuit shown has no part " + f.part + " for the fault " + std::string(def.name) + " (" +
               partsOf(c, def.part) + ")";
    };
    switch (f.kind) {
        case FaultKind::None: return std::nullopt;
        case FaultKind::ResistorOpen:
        case FaultKind::ResistorShorted: {
            const auto r = named(c.resistors, f.part);
            if (r == c.resistors.end()) return missing();
            if (f.kind == FaultKind::ResistorOpen) c.resistors.erase(r);
            else r->ohms = kShortOhms;
            return std::nullopt;
        }
        case FaultKind::BaseEmitterOpen:
        case FaultKind::CollectorEmitterShort: {
            const auto q = named(c.transistors, f.part);
            if (q == c.transistors.end()) return missing();
            // Drops the leading letter, so Q1 gives "1" and the new names e1 and RCE1. This comes
            // after the lookup, when the name is known to be one of the circuit's.
            const std::string digit = f.part.substr(1);
            if (f.kind == FaultKind::BaseEmitterOpen) {
                // No other element of the drawn circuit joins this node, so the emitter loses its
                // path to ground. Adding a node leaves q valid, because only the nodes vector
                // grows.
                const Node emitter = c.node("e" + digit);
                c.transistors[static_cast<std::size_t>(q - c.transistors.begin())].emitter = emitter;
            } else {
                // The transistor stays in the circuit, with the wire in parallel to it.
                c.resistors.push_back({"RCE" + digit, q->collector, q->emitter, kShortOhms});
            }
            return std::nullopt;
        }
        case FaultKind::CapacitorMissing: {
            const auto k = named(c.capacitors, f.part);
            if (k == c.capacitors.end()) return missing();
            c.capacitors.erase(k);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace kovarex::circuit
