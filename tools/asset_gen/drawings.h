/*
 * Pairs a paint function with each generated bitmap's art value, so that the generator can go from
 * an entry of the art table to the code that draws it. The functions take nothing but a Painter,
 * which carries the target bitmap, the scale and any shift or mirroring. They return nothing and
 * report no errors; the caller creates the white bitmap beforehand and writes it out afterwards.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "raster.h"
#include "scene/art.h"

namespace asset_gen {

// Each drawing paints onto a white bitmap of its own size (from the table of
// bitmaps) times the painter's scale, and leaves pure white wherever nothing is
// drawn.
void drawSchematic(const Painter& p);
void drawCrossingR2(const Painter& p);
void drawCrossingR3(const Painter& p);
void drawHighlightT1(const Painter& p);
void drawHighlightT2(const Painter& p);
void drawNeedleAtZero(const Painter& p);
void drawNeedleLow(const Painter& p);
void drawNeedleMid(const Painter& p);
void drawNeedleHigh(const Painter& p);
void drawNeedleAtUcc(const Painter& p);
// The right meter's needles use the same shapes as the left meter's. Above scale 1 they differ in
// the arc of the ring painted beneath, which is placed by the right dial's shift.
void drawRightNeedleAtZero(const Painter& p);
void drawRightNeedleLow(const Painter& p);
void drawRightNeedleMid(const Painter& p);
void drawRightNeedleHigh(const Painter& p);
void drawRightNeedleAtUcc(const Painter& p);
void drawPulsePositive(const Painter& p);
void drawPulseNegative(const Painter& p);
void drawNetworkTwoInputs(const Painter& p);
void drawNetworkSingleInput(const Painter& p);
void drawNetworkCommonInput(const Painter& p);
void drawPlotShaperInput(const Painter& p);
void drawPlotOutput(const Painter& p);
void drawPlotDividerInput(const Painter& p);
void drawPatchBlack(const Painter& p);
void drawPatchWhite(const Painter& p);

struct Drawing {
    kovarex::Art art;
    // A plain function pointer keeps the entry a literal type, so the whole table can be
    // constexpr.
    void (*draw)(const Painter&);
};

// The array's length is deduced from the entries. Lookup compares art values one by one, so the
// order is free, and the first of two equal entries would win. An art value that has a file name
// but no entry here makes the generator print a message and exit with 1.
inline constexpr std::array kDrawings{
    Drawing{kovarex::Art::Schematic, drawSchematic},
    Drawing{kovarex::Art::CrossingR2, drawCrossingR2},
    Drawing{kovarex::Art::CrossingR3, drawCrossingR3},
    Drawing{kovarex::Art::HighlightT1, drawHighlightT1},
    Drawing{kovarex::Art::HighlightT2, drawHighlightT2},
    Drawing{kovarex::Art::NeedleAtZero, drawNeedleAtZero},
    Drawing{kovarex::Art::NeedleLow, drawNeedleLow},
    Drawing{kovarex::Art::NeedleMid, drawNeedleMid},
    Drawing{kovarex::Art::NeedleHigh, drawNeedleHigh},
    Drawing{kovarex::Art::NeedleAtUcc, drawNeedleAtUcc},
    Drawing{kovarex::Art::RightNeedleAtZero, drawRightNeedleAtZero},
    Drawing{kovarex::Art::RightNeedleLow, drawRightNeedleLow},
    Drawing{kovarex::Art::RightNeedleMid, drawRightNeedleMid},
    Drawing{kovarex::Art::RightNeedleHigh, drawRightNeedleHigh},
    Drawing{kovarex::Art::RightNeedleAtUcc, drawRightNeedleAtUcc},
    Drawing{kovarex::Art::PulsePositive, drawPulsePositive},
    Drawing{kovarex::Art::PulseNegative, drawPulseNegative},
    Drawing{kovarex::Art::NetworkTwoInputs, drawNetworkTwoInputs},
    Drawing{kovarex::Art::NetworkSingleInput, drawNetworkSingleInput},
    Drawing{kovarex::Art::NetworkCommonInput, drawNetworkCommonInput},
    Drawing{kovarex::Art::PlotShaperInput, drawPlotShaperInput},
    Drawing{kovarex::Art::PlotOutput, drawPlotOutput},
    Drawing{kovarex::Art::PlotDividerInput, drawPlotDividerInput},
    Drawing{kovarex::Art::PatchBlack, drawPatchBlack},
    Drawing{kovarex::Art::PatchWhite, drawPatchWhite},
};

}  // namespace asset_gen
