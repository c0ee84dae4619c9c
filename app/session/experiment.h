#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "animation/model_picture.h"
#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "circuit/transient.h"
#include "explain/explanation.h"
#include "experiment_inputs.h"
#include "scope/input.h"

namespace kovarex::session {

// The names a teacher writes for the model's values, beside the table's own:
// the resistors as the schematic numbers them, beta in ASCII.
struct ParameterName {
    std::string_view name;
    std::string_view parameter;  // the table's name
};

// clang-format off
inline constexpr std::array<ParameterName, 16> kParameterNames{{
    {"Ucc", "Ucc"}, {"R1", "Rc"}, {"R4", "Rc"}, {"Rc", "Rc"}, {"R2", "Rb"}, {"R3", "Rb"}, {"Rb", "Rb"},
    {"Rin", "Rin"}, {"Cin", "Cin"}, {"Rg", "Rg"}, {"beta", "β"}, {"β", "β"}, {"k", "k"}, {"Is", "Is"},
    {"Vt", "Vt"}, {"pulse", "pulse"},
}};
// clang-format on

// The trigger press's pulse height, beside the circuit's values: a row of
// the same kind without a member of circuit::Parameters, named "pulse" in a
// link (?pulse=0.7). The charge through the input's capacitor decides whether
// a weak press switches.
inline constexpr circuit::ParameterDef kPulseHeight{
    "pulse", "V", nullptr, circuit::kDefaultPulse.height, 0.1, 10.0, 0.1, circuit::Scale::Linear};

// The row of a name a teacher writes (the table's, or the pulse height's), or nullptr.
const circuit::ParameterDef* parameterNamed(std::string_view name);

// One value of the model, as a link (R2=47k) or the command line gives it.
struct Setting {
    const circuit::ParameterDef* parameter = nullptr;
    double value = 0;

    bool operator==(const Setting&) const = default;
};

// "47k", "4.7e3", "4,7k", "47kΩ", "1n", "30": a number with an optional engineering
// prefix (p n u µ m k M) and, optionally, the value's unit. Nothing when the
// word is not one.
std::optional<double> engineeringValue(std::string_view word, std::string_view unit);

// "47k", "1n", "30": a value as a link writes it back.
std::string engineeringWord(double value);

// A name and its value checked against the table: the setting, or what is
// wrong, in English for the console: "Rb=470k is ignored; Rb takes a value in
// Ω with an optional prefix (p n u m k M), 1 kΩ to 100 kΩ". A name the table
// does not know is not a setting at all (nullopt).
std::optional<std::variant<Setting, std::string>> readSetting(std::string_view name, std::string_view value);

// The values the panel offers, in its order, with the unit and the prefix it
// shows them in; the physics constants Is and Vt are left to the scenario.
struct ParameterControl {
    std::string_view parameter;  // the table's name
    const char* text;            // in Czech
    std::string_view unit;       // as shown: "kΩ"
    double factor;               // the table's unit per shown unit
    int decimals;
};

extern const std::array<ParameterControl, 15> kExperimentControls;

const circuit::ParameterDef& parameterDef(std::string_view tableName);

// The model's answer for one set of values in one mode, worked out once when
// either changes.
struct ExperimentResult {
    bool failed = false;  // the model did not settle
    bool holds = true;
    double margin = 0;  // of the state from T1 conducting
    double c1 = 0;      // V, of that state
    double c2 = 0;
    // Whether the mode's trigger press switches the circuit.
    bool pulseSwitches = true;
    std::optional<ModelPicture> picture;
    // The fault the answer was worked out with.
    circuit::Fault fault;
};

// The values of an experiment and the model's answer for them.
class Experiment {
public:
    const circuit::Parameters& parameters() const { return parameters_; }
    // The value of a row, the pulse height's and the scope's input's included.
    double value(const circuit::ParameterDef& def) const {
        if (const scope::InputDef* in = inputOf(def)) return input_.*in->member;
        return def.member == nullptr ? pulseHeight_ : parameters_.*def.member;
    }
    // The signal the scope feeds the circuit; it leaves the picture alone,
    // so it counts for neither atDefaults nor the model's answer.
    const scope::Input& input() const { return input_; }
    bool inputAtDefaults() const;
    bool atDefaults() const { return atDefaults_; }
    // False, and nothing changes, for a value outside the table's range.
    bool set(const circuit::ParameterDef& def, double value);
    void reset();
    // The height of the trigger press's pulse, in V (5 V by default): the
    // charge through the input's capacitor decides whether a weak one switches.
    double pulseHeight() const { return pulseHeight_; }
    void setPulseHeight(double volts);
    // The fault put into the circuit (none by default): the values' reset
    // leaves it, since a hidden one is the lesson's and not the pupil's to take out.
    const circuit::Fault& fault() const { return fault_; }
    void setFault(const circuit::Fault& fault);
    // Works the answer out when the values or the mode changed since; true when it did.
    bool update(circuit::Mode mode);
    const ExperimentResult& result() const { return result_; }

private:
    circuit::Parameters parameters_ = circuit::defaultParameters();
    bool atDefaults_ = true;
    double pulseHeight_ = circuit::kDefaultPulse.height;
    circuit::Fault fault_;
    bool computeAtDefaults() const;
    scope::Input input_ = scope::defaultInput();
    bool stale_ = true;
    std::optional<circuit::Mode> mode_;
    ExperimentResult result_;
};

// The model's picture of both states from its operating points.
ExperimentResult resultOf(circuit::Mode mode, const circuit::Parameters& parameters,
                          double pulseHeight = circuit::kDefaultPulse.height, const circuit::Fault& fault = {});

// The fault as the mode's circuit has it: none where the mode lacks its part
// (RIN2 in a mode with one input), so that a mode chosen later never asks the
// model for a part it does not draw.
circuit::Fault faultIn(circuit::Mode mode, const circuit::Fault& fault);

// A number with the current language's decimal separator.
std::string decimal(double value, int decimals);

// The verdict in words, in the current language, as the panel says it.
std::string verdictText(const ExperimentResult& result);
// What the trigger press does with these values, in the current language.
std::string pulseText(const ExperimentResult& result);

// What the strip says of a trigger press the experiment's circuit did not take.
explain::Text refusedPressNote(const ExperimentResult& result);

}  // namespace kovarex::session
