/*
 * Turns a query such as "R2=47k&beta=30" into circuit parameters, and numbers back into text with
 * a prefix. applySettings splits the query into pairs, finds the table row with parameterNamed,
 * reads the value with engineeringValue in that row's unit and checks it with withinRange before
 * it writes the field. The first bad pair ends the work with a message. engineeringParts goes the
 * other way.
 */
#include "circuit/settings.h"

#include <array>
#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>

namespace kovarex::circuit {

namespace {

// Names beside the table's: the resistors as the schematic numbers them, and
// ASCII for the Greek letter.
struct Alias {
    std::string_view alias;
    std::string_view name;
};
// R1 and R4 share one row, as do R2 and R3, so setting either changes both. No name on the right
// is itself an alias, which lets parameterNamed translate in a single pass.
constexpr std::array<Alias, 6> kAliases{{
    {"beta", "β"},
    {"R1", "Rc"},
    {"R4", "Rc"},
    {"R2", "Rb"},
    {"R3", "Rb"},
    {"C", "Cin"},
}};

bool digit(char c) { return c >= '0' && c <= '9'; }

// How many characters of `word` a decimal number takes: an optional minus,
// digits with an optional point, an optional exponent; no sign '+', no
// spaces, no hexadecimal. 0 when it does not start with one.
std::size_t numberLength(std::string_view word) {
    std::size_t i = 0;
    if (i < word.size() && word[i] == '-') ++i;
    std::size_t digits = 0;
    for (; i < word.size() && digit(word[i]); ++i) ++digits;
    if (i < word.size() && word[i] == '.')
        for (++i; i < word.size() && digit(word[i]); ++i) ++digits;
    if (digits == 0) return 0;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < word.size() && (word[j] == '+' || word[j] == '-')) ++j;
        // An exponent counts only when a digit follows: in "5e" the length stays 1 and the "e" is
        // left over as a suffix.
        if (j < word.size() && digit(word[j])) {
            while (j < word.size() && digit(word[j])) ++j;
            i = j;
        }
    }
    return i;
}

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
    const std::size_t length = numberLength(word);
    if (length == 0) return std::nullopt;
    // The C locale's point, whatever the program's locale says.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const std::string text(word.substr(0, length));
    const double number = strtod_l(text.c_str(), nullptr, c);
    // A number too large for a double, such as 1e999, arrives as infinity and is refused.
    if (!std::isfinite(number)) return std::nullopt;
    std::string_view rest = word.substr(length);
    const auto unitMatches = [&](std::string_view tail) {
        return tail.empty() || (!unit.empty() && (tail == unit || (unit == "\u03A9" && tail == "ohm")));
    };
    // "220pF" leaves "pF": "p" matches, the tail "F" equals the unit, and the result is 220 *
    // 1e-12. The empty prefix takes a bare unit or nothing at all.
    for (const Prefix& p : kPrefixes)
        if (rest.starts_with(p.text) && unitMatches(rest.substr(p.text.size()))) return number * p.factor;
    return std::nullopt;
}

bool withinRange(const ParameterDef& def, double value) {
    // 1e-16 and 100e-12 are not exact in binary.
    const double slack = 1e-9;
    // The slack is relative: "100pF", computed as 100 * 1e-12, passes a limit written 100e-12 even
    // if the last bit differs.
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
        // A repeated name overwrites, so the last one wins. Settings ahead of a bad one stay
        // applied in the result that carries the error.
        out.parameters.*(def->member) = *value;
    }
    return out;
}

std::pair<std::string, std::string_view> engineeringParts(double value) {
    std::string_view prefix;
    double scaled = value;
    for (const Prefix& p : kPrefixes) {
        // "u" and "µ" share a factor, and the ASCII one is written. Factor 1 needs no band: a
        // value that no band covers, 0 among them, keeps the empty prefix.
        if (p.text == "\u00B5" || p.factor == 1) continue;
        // The bands meet at 999.999 because %g keeps six digits: 999.9996 becomes "1" with "k"
        // instead of "1000".
        if (std::abs(value) >= p.factor * 0.999999 && std::abs(value) < p.factor * 999.999) {
            prefix = p.text;
            scaled = value / p.factor;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", scaled);
    return {text, prefix};
}

}  // namespace kovarex::circuit
