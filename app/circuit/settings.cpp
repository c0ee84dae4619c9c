#include "circuit/settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kovarex::circuit {

namespace {

// Names beside the table's: the resistors as the schematic numbers them, and
// ASCII for the Greek letter.
struct Alias {
    std::string_view alias;
    std::string_view name;
};
constexpr std::array<Alias, 6> kAliases{{
    {"beta", "β"},
    {"R1", "Rc"},
    {"R4", "Rc"},
    {"R2", "Rb"},
    {"R3", "Rb"},
    {"C", "Cin"},
}};

}  // namespace

const ParameterDef* parameterNamed(std::string_view name) {
    for (const Alias& a : kAliases)
        if (a.alias == name) name = a.name;
    for (const ParameterDef& def : kParameters)
        if (def.name == name) return &def;
    return nullptr;
}

std::string parameterNames() {
    std::string names;
    for (const ParameterDef& def : kParameters) names.append(names.empty() ? "" : ", ").append(def.name);
    return names + " (also beta, R1 to R4, C)";
}

std::optional<double> engineeringValue(std::string_view word, std::string_view unit) {
    // The number: from_chars takes no sign '+', no spaces, and no hexadecimal here.
    double number = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (ec != std::errc() || end == word.data() || !std::isfinite(number)) return std::nullopt;
    std::string_view rest = word.substr(static_cast<size_t>(end - word.data()));
    const auto unitMatches = [&](std::string_view tail) {
        return tail.empty() || (!unit.empty() && (tail == unit || (unit == "\u03A9" && tail == "ohm")));
    };
    for (const Prefix& p : kPrefixes)
        if (rest.starts_with(p.text) && unitMatches(rest.substr(p.text.size()))) return number * p.factor;
    return std::nullopt;
}

bool withinRange(const ParameterDef& def, double value) {
    // 1e-16 and 100e-12 are not exact in binary.
    const double slack = 1e-9;
    return value >= def.min * (1 - slack) && value <= def.max * (1 + slack);
}

Settings applySettings(std::string_view query, const Parameters& base) {
    Settings out{base, {}};
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;  // "a=1&&b=2" or a trailing "&", as an address may have
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            out.error = "a setting is NAME=VALUE: " + std::string(pair);
            return out;
        }
        const ParameterDef* def = parameterNamed(pair.substr(0, eq));
        if (def == nullptr) {
            out.error = "unknown value " + std::string(pair.substr(0, eq)) + " (" + parameterNames() + ")";
            return out;
        }
        const std::optional<double> value = engineeringValue(pair.substr(eq + 1), def->unit);
        if (!value || !withinRange(*def, *value)) {
            out.error = "bad value for " + std::string(def->name) + ": " + std::string(pair.substr(eq + 1));
            return out;
        }
        out.parameters.*(def->member) = *value;
    }
    return out;
}

}  // namespace kovarex::circuit
