#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kovarex::scope {

// The signal the teacher feeds the circuit when the scope shows it: the
// shaper's sine with an amount of noise on it, and the divider's square.
struct Input {
    double amplitude;        // of the shaper's sine, V
    double offset;           // its centre, V
    double frequency;        // Hz
    double noise;            // the most the noise adds to or takes from a sample, V
    double seed;             // the noise's start: the same seed gives the same noise
    double squareFrequency;  // of the divider's square, Hz
};

struct InputDef {
    std::string_view name;
    std::string_view unit;
    double Input::*member;
    double value;  // the default
    double min;
    double max;
    double step;
};

// The defaults are the animation's own signals: its sine takes 10 ticks of
// 100 ms to a radian (1 rad/s, 0.159 Hz) and its square 40 ticks (0.25 Hz).
// 5 V, the trigger button's pulse, swings past both of the shaper's
// thresholds (+1.69 V and -3.58 V with the circuit's defaults), as the
// animation's sine does past its drawn ones.
inline constexpr double kAnimationSineHz = 0.15915494309189535;
inline constexpr std::array<InputDef, 6> kInputs{{
    {"Um", "V", &Input::amplitude, 5.0, 0.0, 15.0, 0.1},
    {"U0", "V", &Input::offset, 0.0, -10.0, 10.0, 0.1},
    {"f", "Hz", &Input::frequency, kAnimationSineHz, 0.01, 2.0, 0.01},
    {"Un", "V", &Input::noise, 0.0, 0.0, 3.0, 0.05},
    {"seed", "", &Input::seed, 1.0, 1.0, 9999.0, 1.0},
    {"fd", "Hz", &Input::squareFrequency, 0.25, 0.05, 2.0, 0.05},
}};

constexpr Input defaultInput() {
    Input in{};
    for (const InputDef& def : kInputs) in.*def.member = def.value;
    return in;
}

const InputDef* inputNamed(std::string_view name);

// Each value has one row: a member named twice would leave another at zero.
constexpr bool eachInputOnce() {
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        for (std::size_t j = i + 1; j < kInputs.size(); ++j)
            if (kInputs[i].member == kInputs[j].member) return false;
    return sizeof(Input) == kInputs.size() * sizeof(double);
}
static_assert(eachInputOnce());

// The noise of one sample: uniform in [-1, 1), from the seed and the sample's
// index alone (SplitMix64), so that the same run gives the same noise on every
// machine and in both builds, whatever the standard library's generators do.
double noiseAt(double seed, std::size_t index);

}  // namespace kovarex::scope
