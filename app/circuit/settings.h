#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "circuit/parameters.h"

namespace kovarex::circuit {

// The engineering prefixes a value may carry, the last one none.
struct Prefix {
    std::string_view text;
    double factor;
};
inline constexpr std::array<Prefix, 10> kPrefixes{{
    {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"\u00B5", 1e-6},
    {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}, {"G", 1e9}, {"", 1},
}};

// A value of the table by its name or by a name the schematic or a keyboard
// gives it (R1 to R4, beta, C); nothing for another word.
const ParameterDef* parameterNamed(std::string_view name);

// The table's names, and the other names accepted, for a message.
std::string parameterNames();

// A value with an engineering prefix (f p n u µ m k M G, M being mega) and,
// optionally, the unit: "47k", "220pF", "6V", "4.7e3". Nothing when the word
// is not one.
std::optional<double> engineeringValue(std::string_view word, std::string_view unit);

// A value as a number and the engineering prefix a person writes it with
// (47e3 is "47" and "k"), in the C locale: the reverse of engineeringValue.
std::pair<std::string, std::string_view> engineeringParts(double value);

// The value within the row's range, the limits as written counting as inside.
bool withinRange(const ParameterDef& def, double value);

// Settings as a query gives them, "R2=47k&beta=30", each name and value as
// above, applied on top of `base`; an empty query leaves `base` as it is.
struct Settings {
    Parameters parameters{};
    std::string error;  // what was wrong with the first bad setting; empty when none
};

Settings applySettings(std::string_view query, const Parameters& base);

}  // namespace kovarex::circuit
