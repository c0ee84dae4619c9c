#include "circuit/report.h"

#include <cmath>
#include <cstdio>

namespace kovarex::circuit {

namespace {

// JSON has no infinity: a margin over a collector current of 0 A is null.
std::string number(double v) {
    if (!std::isfinite(v)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

}  // namespace

std::string_view failureText(Failure f) {
    return f == Failure::Singular ? "the circuit model found a node nothing fixes"
                                  : "the circuit model did not settle with these values";
}

// Appended piece by piece: GCC 12 warns wrongly about overlapping copies in
// "text" + std::string at -O3.
std::string verdictJson(const Verdict& v) {
    std::string line("{\"holds\":");
    line.append(v.holds ? "true" : "false").append(",\"points\":[");
    for (std::size_t k = 0; k < v.points.size(); ++k) {
        const OperatingPoint& point = v.points[k];
        line.append(k == 0 ? "{" : ",{").append("\"margin\":").append(number(v.margins[k])).append(",\"voltages_V\":{");
        for (std::size_t n = 0; n < point.voltages.size(); ++n)
            line.append(n == 0 ? "\"" : ",\"").append(point.voltages[n].name).append("\":").append(number(point.voltages[n].value));
        line.append("},\"supply_A\":").append(number(point.i("supply"))).append("}");
    }
    return line.append("]}");
}

}  // namespace kovarex::circuit
