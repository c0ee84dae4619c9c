#pragma once

#include "plots/signal_sources.h"
#include "scene/form.h"

namespace kovarex {

// What the circuit looked like on one side of an event: the phase counter,
// whether the animation ran, and the mode's selector.
struct CircuitSnapshot {
    int phase = 0;
    bool running = false;
    ElementId mode = ElementId::None;

    constexpr bool operator==(const CircuitSnapshot&) const = default;
};

CircuitSnapshot snapshotOf(const Form& form, int phase);

enum class EventKind { None, Click, Signal };

// The last event that did something a user could ask about: a click on an
// element with a click handler, or a tick on which the input signal crossed a
// threshold or rose. Ticks that the signal left alone only age the record.
struct LastEvent {
    EventKind kind = EventKind::None;
    ElementId element = ElementId::None;  // the clicked element
    InputCrossing crossing = InputCrossing::None;
    CircuitSnapshot before;
    CircuitSnapshot after;
    int ticksSince = 0;  // ticks that ran since the event

    constexpr bool operator==(const LastEvent&) const = default;
};

// The element whose click runs handler h (every click handler has one).
ElementId clickedElementOf(Handler h);

// What a tick's signal source did, read from the state it left: the active
// mode, the step it took and the two newest input samples.
InputCrossing crossingOfTick(ElementId mode, int sourceTick, int sample, int previous);

// Records an event into `last`: a click replaces it, a tick replaces it when
// its signal crossed something and otherwise ages it by one tick.
void recordClick(LastEvent& last, ElementId element, const CircuitSnapshot& before, const CircuitSnapshot& after);
void recordTick(LastEvent& last, InputCrossing crossing, const CircuitSnapshot& before,
                const CircuitSnapshot& after);

}  // namespace kovarex
