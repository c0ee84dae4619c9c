#pragma once

#include <string>
#include <string_view>

namespace kovarex::scope {

// The decimal separator a language writes: a comma in Czech, Slovak, German
// and Polish, a point in English. A language not listed writes a comma, as
// most of Europe does.
std::string_view decimalSeparator(std::string_view languageCode);

// `value` with `decimals` places, the language's separator and a real minus
// sign (−), then a space and `unit` when it has one: "−3,58 V".
std::string formatNumber(double value, int decimals, std::string_view separator, std::string_view unit = {});

// A time axis's unit: the seconds scaled so that `span` reads as a number of
// a few digits (µs, ms or s), and the factor that takes seconds to it.
struct TimeUnit {
    std::string_view unit;
    double factor;
};
TimeUnit timeUnitFor(double span);

// A step of 1, 2 or 5 times a power of ten, the smallest at least `rough`.
double niceStep(double rough);

// The places a number on a scale of `step` needs to tell its marks apart.
int decimalsFor(double step);

}  // namespace kovarex::scope
