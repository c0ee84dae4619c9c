#pragma once

#include <array>

#include "current_levels.h"
#include "phase.h"

namespace kovarex {

struct LevelRow {
    PhaseRange when;
    CurrentLevels levels;
};

// Tested in this order on the stepped Phase; a row that holds sets all six.
inline constexpr std::array<LevelRow, 5> kLevelTable{{
    //  Phase range                  R1  R4  R2  R3  T1  T2
    {{kUnbounded, phase::kTipping}, {2,  2,  2,  2,  2,  2}},  // both transistors start conducting
    {{4, 9},                        {3,  2,  2,  2,  3,  2}},
    {{8, phase::kFirstT1},          {4,  2,  2,  2,  4,  1}},  // T1 takes over
    {kT1State,                      {4,  2,  0,  2,  4,  0}},  // T1 conducting
    {kT2State,                      {2,  4,  2,  0,  0,  4}},  // T2 conducting
}};

constexpr CurrentLevels levelsFor(int p, CurrentLevels current) {
    for (const LevelRow& row : kLevelTable)
        if (row.when.holds(p)) current = row.levels;
    return current;
}

}  // namespace kovarex
