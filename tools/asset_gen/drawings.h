#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "raster.h"
#include "scene/art.h"

namespace asset_gen {

// Each drawing paints onto a white bitmap of its own size (from the table of
// bitmaps) and leaves pure white wherever nothing is drawn.
void drawSchematic(Bitmap& b);
void drawCrossingR2(Bitmap& b);
void drawCrossingR3(Bitmap& b);
void drawHighlightT1(Bitmap& b);
void drawHighlightT2(Bitmap& b);
void drawNeedleAtZero(Bitmap& b);
void drawNeedleLow(Bitmap& b);
void drawNeedleMid(Bitmap& b);
void drawNeedleHigh(Bitmap& b);
void drawNeedleAtUcc(Bitmap& b);
void drawPulsePositive(Bitmap& b);
void drawPulseNegative(Bitmap& b);
void drawNetworkTwoInputs(Bitmap& b);
void drawNetworkSingleInput(Bitmap& b);
void drawNetworkCommonInput(Bitmap& b);
void drawPlotShaperInput(Bitmap& b);
void drawPlotOutput(Bitmap& b);
void drawPlotDividerInput(Bitmap& b);
void drawPatchBlack(Bitmap& b);
void drawPatchWhite(Bitmap& b);

struct Drawing {
    kovarex::Art art;
    void (*draw)(Bitmap&);
};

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
