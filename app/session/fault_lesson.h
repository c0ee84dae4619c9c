#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "circuit/fault.h"

namespace kovarex::session {

struct LessonKey;

// A fault as a teacher writes it in a link or on the command line: the
// kind's name, a dash and the part (open-R3, ce-short-T1, missing-CIN2), the
// transistors by the schematic's T1 and T2 or the netlist's Q1 and Q2; "none"
// for no fault. Nothing when the kind is unknown or no mode draws the part.
std::optional<circuit::Fault> readFaultWord(std::string_view word);
// The fault as a link writes it back: the transistors as the schematic names them.
std::string faultWord(const circuit::Fault& fault);
// The words readFaultWord takes, for a message.
std::string faultWords();

// The lesson's keys of a fault: fault=open-R3, and hidden=1, with which the
// fault acts but is named nowhere.
extern const LessonKey kFaultKey;
extern const LessonKey kHiddenKey;
// measure=1: the panel says what the meters reveal, as its button asks.
extern const LessonKey kMeasureKey;

}  // namespace kovarex::session
