#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "animation/phase.h"
#include "circuit/parameters.h"
#include "events/last_event.h"
#include "scene/element_def.h"

namespace kovarex {
class TForm1;
}

namespace kovarex::tasks {

// What the runner saw of one event, and what it counted since the step began.
struct Observation {
    const TForm1& form;
    Transistor before = Transistor::None;  // conducting before the event
    Transistor after = Transistor::None;   // and after it
    // The event was a click on this trigger button that the circuit took
    // (running, settled), or None.
    ElementId pulse = ElementId::None;
    int switches = 0;  // changes of the output since the step began
    const circuit::Parameters& values;
};

struct GoalDef {
    std::string_view name;
    bool (*reached)(const Observation&);
    // Asks the circuit model, which takes milliseconds: worked out again only
    // when the values or the mode change.
    bool readsModel = false;
};

// The goals a step may name, as data: every set, built in or a teacher's,
// picks from this one table.
extern const std::array<GoalDef, 14> kGoals;

int goalIndex(std::string_view name);

// A value the circuit model works out for the values in use, in the unit a
// question asks it in.
struct QuantityDef {
    std::string_view name;
    std::string_view unit;
    std::optional<double> (*value)(const circuit::Parameters&);
};

extern const std::array<QuantityDef, 5> kQuantities;

int quantityIndex(std::string_view name);

}  // namespace kovarex::tasks
