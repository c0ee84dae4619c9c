#pragma once

#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "readings.h"

namespace kovarex::session {

// The faults the panel offers for a mode: none first, then each part the
// mode's circuit draws with each kind its part can have, in the netlist's order.
std::vector<circuit::Fault> faultChoices(circuit::Mode mode);

// A fault in words, in the current language: "R3 je přerušený", "bez závady".
// The transistors as the schematic names them.
std::string faultName(const circuit::Fault& fault);

// The panel's line about the fault: nothing without one, that it is hidden,
// or its name.
std::string faultLine(const circuit::Fault& fault, bool hidden);

// What the meters reveal in the state the picture shows, as a physics teacher
// would say it: each collector's voltage against the healthy circuit's in
// the same state, with what could cause the difference; where the meters
// agree, what a trigger press will show. In the current language; the fault
// is named only when it is not hidden.
std::string measurementText(const ReadingKey& key, const circuit::Parameters& parameters, const circuit::Fault& fault,
                            bool hidden);

}  // namespace kovarex::session
