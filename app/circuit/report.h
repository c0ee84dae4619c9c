#pragma once

#include <string>
#include <string_view>

#include "circuit/analysis.h"

namespace kovarex::circuit {

// Why the model gave no answer, in a sentence for a console.
std::string_view failureText(Failure failure);

// The verdict as one line of JSON, as kovarex-scenario prints it and the page
// receives it: {"holds":true,"points":[{"margin":6.9,"voltages_V":{"vcc":6,...},
// "supply_A":0.0064},...]}, numbers to six significant digits.
std::string verdictJson(const Verdict& verdict);

}  // namespace kovarex::circuit
