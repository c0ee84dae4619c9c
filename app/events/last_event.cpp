/*
 * Fills one LastEvent record from snapshots of the circuit, and works out which element was
 * clicked and what the input signal did.
 */
#include "last_event.h"

#include "modes/mode_table.h"
#include "modes/selector_look.h"

namespace kovarex {

CircuitSnapshot snapshotOf(const Form& form, int phase) {
    return {phase, form.Timer1.Enabled, activeSelector(form)};
}

// The first element in ElementId order wins if several share h.
ElementId clickedElementOf(Handler h) {
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        if (definitionOf(id).handler == h) return id;
    }
    return ElementId::None;
}

// The shaper is judged by its two newest samples, the divider by its step alone.
InputCrossing crossingOfTick(ElementId mode, int sourceTick, int sample, int previous) {
    switch (modeOf(mode).source) {
        case SignalSource::Shaper: return shaperCrossing(sample, previous);
        case SignalSource::Divider: return dividerCrossing(sourceTick);
        case SignalSource::None: break;
    }
    return InputCrossing::None;
}

void recordClick(LastEvent& last, ElementId element, const CircuitSnapshot& before, const CircuitSnapshot& after) {
    last = {EventKind::Click, element, InputCrossing::None, before, after, 0};
}

void recordTick(LastEvent& last, InputCrossing crossing, const CircuitSnapshot& before,
                const CircuitSnapshot& after) {
    // The snapshots passed in are dropped here, so the record keeps those of the event itself.
    if (crossing == InputCrossing::None) {
        ++last.ticksSince;
        return;
    }
    last = {EventKind::Signal, ElementId::None, crossing, before, after, 0};
}

}  // namespace kovarex
