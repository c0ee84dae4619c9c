/*
 * Turns voltages and times into text and picks round steps for the scales. A scale's step from
 * niceStep goes to decimalsFor, whose count then goes to formatNumber.
 */
#include "number_format.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace kovarex::scope {

namespace {

struct SeparatorRow {
    std::string_view code;
    std::string_view separator;
};

inline constexpr std::array<SeparatorRow, 5> kSeparators{{
    {"cs", ","}, {"en", "."}, {"sk", ","}, {"de", ","}, {"pl", ","},
}};

}  // namespace

std::string_view decimalSeparator(std::string_view languageCode) {
    for (const SeparatorRow& row : kSeparators)
        if (row.code == languageCode) return row.separator;
    return ",";
}

std::string formatNumber(double value, int decimals, std::string_view separator, std::string_view unit) {
    char digits[48];
    // Formats the magnitude only; the sign is added below, once the digits show whether anything
    // but zeros is left.
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
    std::string out;
    // No "−0,00": a value that rounds to zero has no sign.
    bool zero = true;
    for (const char* c = digits; *c; ++c)
        if (*c >= '1' && *c <= '9') zero = false;
    if (value < 0 && !zero) out += "\u2212";
    for (const char* c = digits; *c; ++c) {
        if (*c == '.') out += separator;
        else out += *c;
    }
    if (!unit.empty()) out.append(" ").append(unit);
    return out;
}

TimeUnit timeUnitFor(double span) {
    if (span < 2e-3) return {"µs", 1e6};
    if (span < 2.0) return {"ms", 1e3};
    return {"s", 1.0};
}

double niceStep(double rough) {
    // Written as a negation so that NaN, too, ends here, before the logarithm.
    if (!(rough > 0)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // A rough step of 0.3 has the power 0.1: 0.1 and 0.2 are too small, so 0.5 is returned.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough * (1 - 1e-9)) return m * power;
    return 10 * power;
}

// A step of 0.25 gives 2, since 2.5 is not whole but 25 is.
int decimalsFor(double step) {
    int d = 0;
    while (d < 6 && std::fabs(step * std::pow(10.0, d) - std::round(step * std::pow(10.0, d))) > 1e-6) ++d;
    return d;
}

}  // namespace kovarex::scope
