#pragma once

#include "raster.h"

namespace asset_gen {

// The left voltmeter's dial in schematic coordinates: the circle x 7-48,
// y 153-194 with its two scale ends and their labels "0" and "Ucc". The right
// voltmeter is the same dial shifted by kRightDialShift.
void drawVoltmeterDial(const Painter& p);
// The dial's circle alone.
void drawVoltmeterRing(const Painter& p);

struct Shift {
    int dx;
    int dy;
};
inline constexpr Shift kRightDialShift{405, -1};

// Where the needles' white rectangles must stay clear of the circle's stroke.
inline constexpr Pt kDialCentre{28, 174};
inline constexpr double kDialRadius = 21;
inline constexpr double kDialRingWidth = 1.4;

}  // namespace asset_gen
