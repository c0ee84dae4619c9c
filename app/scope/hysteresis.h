#pragma once

#include <cstddef>
#include <vector>

namespace kovarex::scope {

// What a comparator without hysteresis makes of the same samples: high while
// the input is above its one level. Beside the shaper it shows why the
// shaper's two levels matter: noise around one level switches it back and
// forth.
std::vector<bool> comparator(const std::vector<double>& input, double level);

// The output's levels as high or low: above half of Ucc.
std::vector<bool> levels(const std::vector<double>& output, double ucc);

// The samples at which a sequence of levels changes (the index of the first
// sample after each change).
std::vector<std::size_t> switchings(const std::vector<bool>& levels);

}  // namespace kovarex::scope
