/*
 * Looks a button press up in the trigger table to get a simulator pulse, and computes the shaper's
 * input voltage from a sine tick.
 */
#include "circuit/triggers.h"

#include <cmath>
#include <string>

namespace kovarex::circuit {

std::optional<PulseSetup> triggerPulse(Mode mode, ElementId button, Start from) {
    for (const TriggerInput& row : kTriggerInputs) {
        if (row.mode != mode || row.button != button) continue;
        Pulse pulse = kDefaultPulse;
        // Only the height takes the sign: 5 V times -1 gives -5 V with unchanged timing.
        pulse.height *= row.sign;
        return PulseSetup{mode, from, std::string(row.source), pulse};
    }
    return std::nullopt;
}

}  // namespace kovarex::circuit

namespace kovarex::circuit {

double shaperInput(int sourceTick, const ShaperSine& sine) {
    return sine.offset + sine.amplitude * std::sin(static_cast<double>(sourceTick) / sine.ticksPerRadian);
}

}  // namespace kovarex::circuit
