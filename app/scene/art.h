#pragma once

#include <cstdint>
#include <string_view>

namespace kovarex {

// The distinct bitmaps of the scene. Several pictures share one (the needles of
// both meters, the stripe bitmaps, the black patches).
enum class Art : std::uint8_t {
    NoBitmap,
    StripesRedHorizontal,   // 3000 x 15
    StripesBlueHorizontal,  // 3000 x 15
    StripesRedVertical,     // 15 x 1552
    StripesBlueVertical,    // 15 x 3000
    Schematic,
    CrossingR2,
    CrossingR3,
    HighlightT1,
    HighlightT2,
    NeedleAtZero,
    NeedleLow,
    NeedleMid,
    NeedleHigh,
    NeedleAtUcc,
    PulsePositive,
    PulseNegative,
    NetworkTwoInputs,
    NetworkSingleInput,
    NetworkCommonInput,
    PlotShaperInput,
    PlotOutput,
    PlotDividerInput,
    PatchBlack,
    PatchWhite,
    Count,
};

inline constexpr int kArtCount = static_cast<int>(Art::Count);

// Where a bitmap comes from: the stripe rule, or a PNG file in assets/.
struct ArtDef {
    Art art;
    int width;
    int height;
    std::string_view file;  // empty for the stripe bitmaps
};

}  // namespace kovarex
