/*
 * Holds the two tables that task steps refer to: goals judged from an Observation, and quantities
 * worked out by the circuit model. The index functions turn a name into a position, and the runner
 * calls the function stored there. The functions keep no state of their own; the count of switches
 * since the step began arrives inside the Observation.
 */
#include "goals.h"

#include <variant>

#include "circuit/analysis.h"
#include "form1.h"
#include "modes/selector_look.h"

namespace kovarex::tasks {

namespace {

using enum ElementId;

bool running(const Observation& o) { return o.form.Timer1.Enabled; }
bool inMode(const Observation& o, ElementId selector) { return running(o) && isActive(o.form, selector); }
// Powering up from None to T1 is not a switch, while T1 to T2 is.
bool switched(const Observation& o) {
    return o.before != Transistor::None && o.after != Transistor::None && o.before != o.after;
}
// A pulse from the button captioned `caption` that switched the circuit: the
// buttons trade captions between the modes, and the caption names the input.
bool switchedBy(const Observation& o, std::string_view caption) {
    // The form is indexed by o.pulse only after None has been ruled out, so the order of the tests
    // matters. Plain None is the ElementId one here; the transistor's has to be written out.
    return o.pulse != None && switched(o) && o.form[o.pulse].caption() == caption;
}

// Answers from the mode and the values alone, whether or not the animation runs. A model result
// that is not a Verdict counts as not holding, and a selector without a circuit mode is treated as
// PositivePulses.
bool holds(const Observation& o) {
    const ElementId shown = activeSelector(o.form);
    const circuit::Mode mode = circuit::modeOfSelector(shown).value_or(circuit::Mode::PositivePulses);
    const circuit::VerdictResult verdict = circuit::verdictOf(mode, o.values);
    const circuit::Verdict* v = std::get_if<circuit::Verdict>(&verdict);
    return v != nullptr && v->holds;
}

// Empty in two cases the caller cannot tell apart: the model returned something other than
// thresholds, or thresholds without an upper one.
std::optional<double> thresholdUp(const circuit::Parameters& p) {
    const circuit::ThresholdResult r = circuit::shaperThresholds(p);
    const circuit::Thresholds* t = std::get_if<circuit::Thresholds>(&r);
    return t ? t->up : std::nullopt;
}

std::optional<double> thresholdDown(const circuit::Parameters& p) {
    const circuit::ThresholdResult r = circuit::shaperThresholds(p);
    const circuit::Thresholds* t = std::get_if<circuit::Thresholds>(&r);
    return t ? t->down : std::nullopt;
}

// Needs both thresholds: 1.7 V up and 0.9 V down give 0.8 V, and with either one absent there is
// no value.
std::optional<double> hysteresis(const circuit::Parameters& p) {
    const std::optional<double> up = thresholdUp(p);
    const std::optional<double> down = thresholdDown(p);
    if (!up || !down) return std::nullopt;
    return *up - *down;
}

// The conducting transistor's currents in the state with T1 conducting, with
// two separate inputs at rest.
std::optional<double> t1Current(const circuit::Parameters& p, std::string_view branch, double scale) {
    const circuit::OperatingResult r = circuit::operatingPoint(circuit::Mode::PositivePulses, p, circuit::Start::T1On);
    const circuit::OperatingPoint* point = std::get_if<circuit::OperatingPoint>(&r);
    if (point == nullptr) return std::nullopt;
    const std::optional<double> i = point->current(branch);
    // The scale turns the model's current into the unit of the question: 0.002 with a scale of 1e3
    // becomes 2 mA.
    return i ? std::optional<double>(*i * scale) : std::nullopt;
}

}  // namespace

// The size is repeated in the header, and both must grow with a new entry. A true in third place
// lets the runner reuse the result while the mode and values stay the same, so such a goal must
// depend on nothing else in the Observation.
const std::array<GoalDef, 14> kGoals{{
    {"running", [](const Observation& o) { return running(o) && o.after != Transistor::None; }},
    {"stopped", [](const Observation& o) { return !running(o); }},
    {"t1-conducts", [](const Observation& o) { return o.after == Transistor::T1; }},
    {"t2-conducts", [](const Observation& o) { return o.after == Transistor::T2; }},
    {"switch-with-ug1", [](const Observation& o) { return switchedBy(o, "1"); }},
    {"switch-with-ug2", [](const Observation& o) { return switchedBy(o, "2"); }},
    {"switch-with-plus", [](const Observation& o) { return switchedBy(o, "+"); }},
    {"switch-with-minus", [](const Observation& o) { return switchedBy(o, "-"); }},
    // A press that found the state it asks for already held.
    {"press-without-change", [](const Observation& o) { return o.pulse != None && !switched(o); }},
    {"shaper-runs", [](const Observation& o) { return inMode(o, Panel4) && o.after != Transistor::None; }},
    {"shaper-output-changes-twice", [](const Observation& o) { return inMode(o, Panel4) && o.switches >= 2; }},
    {"divider-output-changes-twice", [](const Observation& o) { return inMode(o, Panel5) && o.switches >= 2; }},
    {"memory-lost", [](const Observation& o) { return !holds(o); }, true},
    {"memory-kept", [](const Observation& o) { return holds(o); }, true},
}};

// The runner takes a negative goal as a step without one, so -1 must be caught by whoever needs
// the name to exist.
int goalIndex(std::string_view name) {
    for (size_t i = 0; i < kGoals.size(); ++i)
        if (kGoals[i].name == name) return static_cast<int>(i);
    return -1;
}

// The unit and the scale passed to t1Current belong together, 1e3 for mA and 1e6 for µA; changing
// one alone would make right answers count as wrong.
const std::array<QuantityDef, 5> kQuantities{{
    {"upper-threshold", "V", thresholdUp},
    {"lower-threshold", "V", thresholdDown},
    {"hysteresis", "V", hysteresis},
    {"collector-current", "mA", [](const circuit::Parameters& p) { return t1Current(p, "Q1.ic", 1e3); }},
    {"base-current", "µA", [](const circuit::Parameters& p) { return t1Current(p, "Q1.ib", 1e6); }},
}};

int quantityIndex(std::string_view name) {
    for (size_t i = 0; i < kQuantities.size(); ++i)
        if (kQuantities[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace kovarex::tasks
