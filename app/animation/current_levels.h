#pragma once

namespace kovarex {

// Thickness in pixels (0 to 4) of the stripe overlays of each branch.
struct CurrentLevels {
    int LevelR1 = 0;  // R1 branch
    int LevelR4 = 0;  // R4 branch
    int LevelR2 = 0;  // R2 path to T2's base
    int LevelR3 = 0;  // R3 path to T1's base
    int LevelT1 = 0;  // T1's collector-emitter path and the ground rail
    int LevelT2 = 0;  // T2's collector-emitter path
    constexpr bool operator==(const CurrentLevels&) const = default;
};

}  // namespace kovarex
