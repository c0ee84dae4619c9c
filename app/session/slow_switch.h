#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "animation/input_stripes.h"
#include "animation/slow_switch.h"
#include "circuit/parameters.h"
#include "circuit/transient.h"
#include "events/last_event.h"
#include "explain/explanation.h"

namespace kovarex {
class TForm1;
}

namespace kovarex::session {

// How many ticks a slow switch lasts: three seconds at the usual pace, long
// enough to follow each cause, short enough for a class to wait for.
inline constexpr int kSlowSwitchFrames = 30;

// The links of the chain a switch runs through. "On" is the transistor that
// conducts after the switch, "off" the one that conducted before it.
enum class Cause : std::uint8_t {
    Drive,      // the input drives current into on's base (or draws it out of off's)
    OnOpens,    // on begins to conduct: its collector falls
    LessToOff,  // less current reaches off's base through its coupling resistor
    OffCloses,  // off begins to close: its collector rises
    MoreToOn,   // more current reaches on's base through its coupling resistor
    Latched,    // the change has fed itself until on is saturated and off is closed
    FellBack,   // the input let go before the change held: the circuit is back where it was
};

struct CauseTime {
    Cause cause;
    double time;  // s, an accepted point of the transient
};

struct SwitchFrame {
    double time;  // s, the accepted point of the transient this frame shows
    SwitchLook look;
    Cause cause;  // the last cause that has happened by then
    InputLevels input{};  // the input networks' stripes then
};

// A switch as the circuit's transient has it, made into the frames of its
// slow play.
struct SlowSwitch {
    circuit::PulseSetup setup;
    bool switched = false;
    // The input draws current out of the conducting base rather than driving
    // it into the other one, so the chain starts on the other side.
    bool pulls = false;
    // The modes of the common input: the drawn circuit's model did not
    // switch, so the steered one a real divider uses was played instead.
    bool steered = false;
    std::vector<CauseTime> causes;  // in the order they happened
    std::vector<SwitchFrame> frames;
};

// The picture the transient gives at one accepted point.
SwitchLook lookAt(const circuit::Waveform& waveform, std::size_t point, double ucc);

// The input networks' stripes at one accepted point, each branch's level by
// the stripes' rule, signed by the way its current flows: the networks'
// resistors and capacitors, each network's sum, and the common terminal's.
InputLevels inputLevelsAt(const circuit::Waveform& waveform, std::size_t point);

// The causes, found in the transient's own currents and voltages, in the
// order they happened.
std::vector<CauseTime> causesOf(const circuit::PulseSetup& setup, const circuit::PulseResponse& response,
                                const circuit::Parameters& parameters);

// `count` frames from the first cause to the last change: each frame lies
// where the picture or the cause has changed by an equal share of all its
// changes, so the nanoseconds in which the circuit regenerates get as many
// frames as they need and the microseconds in which nothing moves get none.
SlowSwitch slowSwitchOf(const circuit::PulseSetup& setup, const circuit::PulseResponse& response,
                        const circuit::Parameters& parameters, int count = kSlowSwitchFrames);

// The input an event gave the circuit, from the state it was in: a trigger
// pulse (by mode and button), the shaper's input crossing a threshold, the
// divider's rising edge. Nothing for an event that is none of these.
std::optional<circuit::PulseSetup> inputOf(const LastEvent& event, circuit::Start from);

// The common input's network with steering parts added, as a real divider
// has them: each network reaches its base through a diode (anode at the
// base), whose other end a resistor ties to the transistor's own collector.
// The conducting transistor's diode is then held near conduction and the
// other's far from it, so a negative edge passes only into the conducting
// base and turns that transistor off.
circuit::Circuit steeredCircuit(const circuit::PulseSetup& setup, const circuit::Parameters& parameters);

// The steered circuit's trigger: a negative edge too small to pass the
// diode the off collector holds back, with the button's timing.
inline constexpr circuit::Pulse kSteeredPulse{-2.5, 1e-6, 100e-9, 20e-6, 50e-6};

// The transient of that input made into frames, or nothing when the model
// gives no answer. In the modes of the common input, when the drawn
// circuit's model does not switch, the steered circuit's.
std::optional<SlowSwitch> planSlowSwitch(const circuit::PulseSetup& setup,
                                         const circuit::Parameters& parameters = circuit::defaultParameters());

// The switches the program plays, made from the model with the default
// values when the program is built (tools/slow_switch_table writes them into
// slow_switch_table.inc): every input `inputOf` gives, from either state.
// The model's code would add about a ninth to the browser edition, which
// carries the program twice, so both shells play the recorded frames; the
// tests hold the records equal to what `planSlowSwitch` computes.
struct RecordedFrame {
    double time;
    std::array<std::int8_t, 6> levels;  // R1, R4, R2, R3, T1, T2
    std::int8_t left;                   // the needle's step, from 0 V up
    std::int8_t right;
    Transistor lit;
    Cause cause;
    InputLevels input;
};

struct RecordedSwitch {
    circuit::Mode mode;
    circuit::Start from;
    std::string_view source;
    circuit::Pulse input;   // the input, as inputOf gives it
    circuit::Pulse played;  // the pulse the frames come from: the steered trigger, or the input
    bool switched;
    bool steered;
    std::size_t causeCount;
    std::array<CauseTime, 7> causes;
    std::array<RecordedFrame, kSlowSwitchFrames> frames;
};

// Every input the program can give, once each.
std::vector<circuit::PulseSetup> switchingInputs();

// A record made into the switch it plays.
SlowSwitch slowSwitchOf(const RecordedSwitch& record);

// The recorded switch of an input, or nothing for one that has no record.
std::optional<SlowSwitch> recordedSlowSwitch(const circuit::PulseSetup& input);

// What the strip says of a cause, for the transistor that comes to conduct.
explain::Text causeText(Cause cause, circuit::Start to, bool pulls);

// A switch being played, a frame a tick, over what the tick drew.
class SlowPlayback {
public:
    // After an event: starts playing when it switched a running circuit
    // from `before`'s state into the other one.
    void follow(const TForm1& form, Transistor before);
    // Over a tick's picture: the next frame. When the model's circuit fell
    // back, the form is put back into the state it shows, at the last frame.
    void showNext(TForm1& form);
    void stop() { playing_.reset(); }
    // The state the picture shows while a switch plays: the transistor the
    // frames last lit, the state it left before any is; nothing when no
    // switch plays. What is said and sounded of the state follows it.
    std::optional<Transistor> shownState() const;
    // The frame last shown, while one is.
    const SwitchFrame* shown() const { return playing_ && next_ > 0 ? &playing_->frames[next_ - 1] : nullptr; }
    bool playing() const { return playing_.has_value(); }
    const std::optional<SlowSwitch>& current() const { return playing_; }
    // What the strip says while a frame is shown: the cause in bold, and
    // what the mode demonstrates, or in the modes of the common input, what
    // the drawing leaves out.
    std::optional<explain::Strip> strip(const TForm1& form) const;

private:
    std::optional<SlowSwitch> playing_;
    std::size_t next_ = 0;
};

}  // namespace kovarex::session
