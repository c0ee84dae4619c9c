#pragma once

#include <array>

namespace kovarex::test {

// One sine period of the shaper's input as the plot shows it, SourceTick 1 to
// 63: 28 - Round(25 x sin(step / 10)), worked out by hand once, so that the
// tests do not compute the expected samples the way the program does.
inline constexpr std::array<int, 63> kShaperSine{
    26, 23, 21, 18, 16, 14, 12, 10, 8,  7,  6,  5,  4,  3,  3,  3,  3,  4,  4,  5,  6,
    8,  9,  11, 13, 15, 17, 20, 22, 24, 27, 29, 32, 34, 37, 39, 41, 43, 45, 47, 48, 50,
    51, 52, 52, 53, 53, 53, 53, 52, 51, 50, 49, 47, 46, 44, 42, 40, 37, 35, 33, 30, 28};

}  // namespace kovarex::test
