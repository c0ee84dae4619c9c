#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "circuit/analysis.h"
#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "scene/element_def.h"
#include "scene/geometry.h"
#include "scene/plates.h"

namespace kovarex {
class TForm1;
}

namespace kovarex::session {

// What the meters can honestly say about the picture: nothing while the values
// are off; the model's steady state where the animation shows one; and where
// its needles stand between the ends (the power-up, the upright needles before
// the first START) no number, since the model knows only steady states.
enum class ReadingState {
    Hidden,    // the values are off
    Settled,   // a steady state of the model: T1 or T2 conducting, or stopped
    Switching, // the power-up: the needles show the way, not a state
    Waiting,   // not started yet: the needles stand upright, the supply is off
    Unsolved,  // the model found no steady state for these values
};

// The model's steady state for the mode and state the form shows: the two
// meters' voltages in V, and the currents the parts name when pointed at, in
// A, each in the direction the stripes show it.
struct Readings {
    ReadingState state = ReadingState::Hidden;
    double c1 = 0;   // left meter: T1's collector
    double c2 = 0;   // right meter: T2's collector, Uout
    double r1 = 0;   // +Ucc into T1's collector
    double r2 = 0;   // T1's collector into T2's base
    double r3 = 0;   // T2's collector into T1's base
    double r4 = 0;   // +Ucc into T2's collector
    double ib1 = 0, ic1 = 0;
    double ib2 = 0, ic2 = 0;

    bool operator==(const Readings&) const = default;
};

// Which steady state of the model the form shows, or why there is none to
// show: the mode's circuit and the start Newton begins from.
struct ReadingKey {
    ReadingState state = ReadingState::Hidden;
    circuit::Mode mode = circuit::Mode::PositivePulses;
    circuit::Start start = circuit::Start::Stopped;

    bool operator==(const ReadingKey&) const = default;
};

ReadingKey readingKeyOf(const TForm1& form);

// The model's answer for a key: the work of a few Newton steps, so the session
// asks again only when the key or the parameters changed.
// A fault's part that is gone reads no current.
Readings readingsOf(const ReadingKey& key, const circuit::Parameters& parameters, const circuit::Fault& fault = {});

bool sameParameters(const circuit::Parameters& a, const circuit::Parameters& b);

// Numbers as the current language writes them, with their units: volts with
// one decimal from 1 V up and two below ("5,5 V", "0,05 V"), currents in mA
// from 1 mA up and in µA below, to three digits and at most two decimals
// ("5,4 mA", "480 µA"). Trailing zeros are dropped; a value that rounds to
// nothing is "0".
std::string voltsText(double volts);
std::string ampsText(double amps);

// What a meter's plate says: the voltage, or "…" where the needle shows no
// steady state.
enum class MeterSide { Left, Right };
std::string meterText(const Readings& readings, MeterSide side);

// The readings in a sentence, for the scene's description and the page's
// announcer; empty while the values are off.
std::string readingsSentence(const Readings& readings);

// What a part of the schematic adds to its name when pointed at, by the key of
// its row in explain::kParts: a resistor's current, a transistor's base and
// collector currents, a meter's voltage. Empty for the other parts, and while
// the values are off.
std::string partReading(std::string_view partKey, const Readings& readings);

// Where each meter's plate stands: below the meter's circle, on the side of its
// lead to the ground rail that keeps the lead in view (between it and T1's
// emitter wire on the left, towards the window's edge on the right), above the
// rail. Every mode draws the meters and their surroundings alike. Layout
// coordinates of the plate's top-left corner; it is as wide as its text.
struct PlatePlace {
    Point left;
    Point right;
};
inline constexpr PlatePlace kPlatePlace{{150, 208}, {557, 207}};

// The shaper's input plot with the values on: a dashed rule at each row where
// the animation's sine switches the circuit, labelled with the model's
// threshold there, the input voltage at which the model switches. So the two
// rows give the plot its volt scale. None for a threshold the model finds no
// jump for.
struct ShaperScale {
    std::vector<Plate> plates;
    std::vector<Rule> rules;
};
ShaperScale shaperScale(const circuit::ThresholdResult& thresholds);

// Seconds as the language writes them ("−4 s", "−1,5 s").
std::string secondsText(double seconds);

// A plot's time axis with the values on: below the box, every 4 s of the
// animation back from its newest sample at the right (0 s), each sample one
// tick of `secondsPerSample`.
std::vector<Plate> timeAxis(ElementId plotBox, double secondsPerSample);

}  // namespace kovarex::session
