#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kovarex::circuit {

// The values the model of the drawn flip-flop depends on. Both halves share
// them but for `asymmetry`, which scales T2's current gain: real transistors
// of one type differ in beta far more than resistors of one series differ.
struct Parameters {
    double ucc;            // supply voltage, V
    double rc;             // collector resistors R1 and R4, ohm
    double rb;             // crossing coupling resistors R2 and R3, ohm
    double rin;            // resistor of each input network, ohm
    double cin;            // capacitor bridging it, F
    double rg;             // internal resistance of the input's source, ohm
    double beta;           // forward current gain of T1 (reverse gain is 1)
    double asymmetry;      // factor on T2's forward current gain
    double is;             // transport saturation current, A
    double vt;             // thermal voltage kT/q, V
};

// How a control steps through a parameter's range: by adding `step`, or, for
// values spanning decades, by multiplying by it.
enum class Scale { Linear, Logarithmic };

struct ParameterDef {
    std::string_view name;
    std::string_view unit;
    double Parameters::*member;
    double value;  // the default
    double min;
    double max;
    double step;
    Scale scale;
};

// The defaults are those of a classroom board: a 6 V supply, 1 kOhm
// collector resistors (about 6 mA through the conducting transistor), coupling
// resistors ten times larger so that the off collector stays near +Ucc, input
// networks like the coupling ones, a small-signal NPN of beta 100, and a
// generator's usual 50 Ohm output. The thermal voltage is kT/q at about 29 °C.
inline constexpr std::array<ParameterDef, 10> kParameters{{
    {"Ucc", "V", &Parameters::ucc, 6.0, 0.0, 15.0, 0.5, Scale::Linear},
    {"Rc", "Ω", &Parameters::rc, 1e3, 100.0, 10e3, 100.0, Scale::Linear},
    {"Rb", "Ω", &Parameters::rb, 10e3, 1e3, 100e3, 1e3, Scale::Linear},
    {"Rin", "Ω", &Parameters::rin, 10e3, 1e3, 100e3, 1e3, Scale::Linear},
    {"Cin", "F", &Parameters::cin, 1e-9, 100e-12, 100e-9, 100e-12, Scale::Linear},
    {"Rg", "Ω", &Parameters::rg, 50.0, 1.0, 1e3, 1.0, Scale::Linear},
    {"β", "", &Parameters::beta, 100.0, 5.0, 500.0, 5.0, Scale::Linear},
    {"k", "", &Parameters::asymmetry, 1.0, 0.5, 2.0, 0.05, Scale::Linear},
    {"Is", "A", &Parameters::is, 1e-14, 1e-16, 1e-12, 1.2589254117941673, Scale::Logarithmic},
    {"Vt", "V", &Parameters::vt, 0.026, 0.020, 0.035, 0.0005, Scale::Linear},
}};

constexpr Parameters defaultParameters() {
    Parameters p{};
    for (const ParameterDef& def : kParameters) p.*def.member = def.value;
    return p;
}

// Each value has one row: a member named twice would leave another at zero.
constexpr bool eachMemberOnce() {
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        for (std::size_t j = i + 1; j < kParameters.size(); ++j)
            if (kParameters[i].member == kParameters[j].member) return false;
    return sizeof(Parameters) == kParameters.size() * sizeof(double);
}
static_assert(eachMemberOnce());

// The shaper's input, the sine the animation draws, in volts at the input's
// source: offset + amplitude * sin(tick / ticksPerRadian). The drawn circuit's
// thresholds are not symmetric about 0 V (+1.69 V and -3.58 V with the
// defaults), so the sine is centred below 0 V; 4 V and -1 V put the rising one
// at the tick where the animation's output goes high and the falling one where
// it goes low. ticksPerRadian is the animation's pace of its sine.
struct ShaperSine {
    double amplitude;       // V
    double offset;          // V
    double ticksPerRadian;
};

inline constexpr ShaperSine kShaperSine{4.0, -1.0, 10.0};

}  // namespace kovarex::circuit
