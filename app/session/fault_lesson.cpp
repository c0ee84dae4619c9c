/*
 * Converts between a fault and its word in a link, such as ce-short-T1, and defines the lesson's
 * keys for a fault and for measuring. Reading splits the word at its last dash, looks up the kind,
 * turns T1 into Q1 and accepts the result only if some mode draws it; writing goes the other way
 * without that check. The keys change the Lesson only when they accept the value, and their false
 * makes readLesson report it.
 */
#include "fault_lesson.h"

#include <algorithm>
#include <array>

#include "circuit/circuit.h"
#include "lesson.h"

namespace kovarex::session {

namespace {

struct PartAlias {
    std::string_view schematic;
    std::string_view netlist;
};
// The schematic calls the transistors T, the netlist Q.
constexpr std::array<PartAlias, 2> kPartAliases{{{"T1", "Q1"}, {"T2", "Q2"}}};

constexpr std::array kModes{circuit::Mode::PositivePulses, circuit::Mode::NegativePulses, circuit::Mode::SingleInput,
                            circuit::Mode::CommonInput,    circuit::Mode::Shaper,         circuit::Mode::Divider};

bool someModeDraws(const circuit::Fault& fault) {
    // faultError's result tests true when the mode cannot have the fault, so one mode without an
    // error is enough.
    for (circuit::Mode mode : kModes)
        if (!circuit::faultError(mode, fault)) return true;
    return false;
}

}  // namespace

std::optional<circuit::Fault> readFaultWord(std::string_view word) {
    if (word == "none") return circuit::Fault{};
    // The kinds' names hold dashes themselves (be-open); the part never does.
    const size_t dash = word.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const circuit::FaultDef* def = circuit::faultNamed(word.substr(0, dash));
    // Keeps out a word such as none-R3: no fault is written as "none" alone, without a part.
    if (def == nullptr || def->kind == circuit::FaultKind::None) return std::nullopt;
    std::string part(word.substr(dash + 1));
    // A part that matches no alias stays as written, so Q1 is taken as well as T1 and resistors
    // pass unchanged.
    for (const PartAlias& alias : kPartAliases)
        if (part == alias.schematic) part = alias.netlist;
    const circuit::Fault fault{def->kind, part};
    if (!someModeDraws(fault)) return std::nullopt;
    return fault;
}

std::string faultWord(const circuit::Fault& fault) {
    if (fault.kind == circuit::FaultKind::None) return "none";
    std::string part = fault.part;
    for (const PartAlias& alias : kPartAliases)
        if (part == alias.netlist) part = alias.schematic;
    return std::string(circuit::faultDef(fault.kind).name) + "-" + part;
}

std::string faultWords() {
    return "none, or open-, short- with a resistor (R1…R4, RIN1, RG1…), be-open-, ce-short- with T1 or T2, "
           "missing- with a capacitor (CIN1, CIN2)";
}

const LessonKey kFaultKey{"fault", LessonValue::Word,
                          [](Lesson& l, std::string_view value) {
                              const std::optional<circuit::Fault> fault = readFaultWord(value);
                              if (!fault) return false;
                              l.fault = *fault;
                              return true;
                          },
                          faultWords};

namespace {

bool saysYes(std::string_view value) {
    // The empty string is a key given without a value, as queryPairs passes it for ?hidden.
    constexpr std::array kYes{"", "1", "yes", "true"};
    return std::find(kYes.begin(), kYes.end(), value) != kYes.end();
}

std::string yesValues() { return "no value, 1, yes, true"; }

}  // namespace

// A single =, not a comparison: it sets the flag and yields true, and && skips it for other
// values, leaving the flag as it was.
const LessonKey kHiddenKey{"hidden", LessonValue::Flag,
                           [](Lesson& l, std::string_view value) { return saysYes(value) && (l.faultHidden = true); },
                           yesValues};

const LessonKey kMeasureKey{"measure", LessonValue::Flag,
                            [](Lesson& l, std::string_view value) { return saysYes(value) && (l.measure = true); },
                            yesValues};

}  // namespace kovarex::session
