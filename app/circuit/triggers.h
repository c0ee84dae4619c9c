#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "circuit/analysis.h"
#include "circuit/circuit.h"
#include "circuit/transient.h"
#include "scene/element_def.h"

namespace kovarex::circuit {

// What a trigger button is in the drawn circuit: a pulse of one sign into one
// input's source. The modes move and relabel the two buttons, so the same
// button is a different input in each mode.
struct TriggerInput {
    Mode mode;
    ElementId button;
    std::string_view source;  // VG1, VG2 or VG
    double sign;              // +1 a positive pulse, -1 a negative one
};

inline constexpr std::array<TriggerInput, 6> kTriggerInputs{{
    {Mode::PositivePulses, ElementId::Button5, "VG1", +1},
    {Mode::PositivePulses, ElementId::Button3, "VG2", +1},
    {Mode::NegativePulses, ElementId::Button3, "VG1", -1},
    {Mode::NegativePulses, ElementId::Button5, "VG2", -1},
    {Mode::SingleInput, ElementId::Button5, "VG", +1},
    {Mode::SingleInput, ElementId::Button3, "VG", -1},
}};

// The press of that button in that mode from that state, the default pulse's
// shape with the button's sign; nothing where the mode has no such input
// (the common input, whose buttons the drawn circuit cannot tell apart).
std::optional<PulseSetup> triggerPulse(Mode mode, ElementId button, Start from);

}  // namespace kovarex::circuit

namespace kovarex::circuit {

// The shaper's input at a tick of the animation's sine, in V.
double shaperInput(int sourceTick, const ShaperSine& sine = kShaperSine);

}  // namespace kovarex::circuit
