#pragma once

#include <array>

#include "art.h"

namespace kovarex {

// Every bitmap with its own size. The stripe bitmaps are made by their rule;
// the others are the PNG files of assets/.
//
// The right meter's circle lies a pixel higher than the left one's, so the
// bottom corners of its needles' opaque rectangles reach onto the ring. At 1x
// that costs two of the ring's pixels, and both meters share one set of needles.
// At 2x and 3x the right meter has needles of its own that carry the ring's arc
// in those corners.
inline constexpr std::array<ArtDef, kArtCount> kArt{{
    {Art::NoBitmap, 0, 0, ""},
    {Art::StripesRedHorizontal, 3000, 15, ""},
    {Art::StripesBlueHorizontal, 3000, 15, ""},
    {Art::StripesRedVertical, 15, 1552, ""},
    {Art::StripesBlueVertical, 15, 3000, ""},
    {Art::Schematic, 500, 250, "schematic.png"},
    {Art::CrossingR2, 60, 60, "crossing_r2.png"},
    {Art::CrossingR3, 60, 60, "crossing_r3.png"},
    {Art::HighlightT1, 41, 42, "highlight_t1.png"},
    {Art::HighlightT2, 41, 42, "highlight_t2.png"},
    {Art::NeedleAtZero, 27, 29, "needle_at_zero.png"},
    {Art::NeedleLow, 27, 29, "needle_low.png"},
    {Art::NeedleMid, 27, 29, "needle_mid.png"},
    {Art::NeedleHigh, 27, 29, "needle_high.png"},
    {Art::NeedleAtUcc, 27, 29, "needle_at_ucc.png"},
    {Art::RightNeedleAtZero, 27, 29, "right_needle_at_zero.png", Art::NeedleAtZero},
    {Art::RightNeedleLow, 27, 29, "right_needle_low.png", Art::NeedleLow},
    {Art::RightNeedleMid, 27, 29, "right_needle_mid.png", Art::NeedleMid},
    {Art::RightNeedleHigh, 27, 29, "right_needle_high.png", Art::NeedleHigh},
    {Art::RightNeedleAtUcc, 27, 29, "right_needle_at_ucc.png", Art::NeedleAtUcc},
    {Art::PulsePositive, 109, 66, "pulse_positive.png"},
    {Art::PulseNegative, 109, 66, "pulse_negative.png"},
    {Art::NetworkTwoInputs, 191, 170, "network_two_inputs.png"},
    {Art::NetworkSingleInput, 41, 170, "network_single_input.png"},
    {Art::NetworkCommonInput, 183, 170, "network_common_input.png"},
    {Art::PlotShaperInput, 166, 59, "plot_shaper_input.png"},
    {Art::PlotOutput, 181, 74, "plot_output.png"},
    {Art::PlotDividerInput, 148, 81, "plot_divider_input.png"},
    {Art::PatchBlack, 28, 2, "patch_black.png"},
    {Art::PatchWhite, 80, 55, "patch_white.png"},
}};

constexpr const ArtDef& artDef(Art a) { return kArt[static_cast<int>(a)]; }

static_assert([] {
    for (int i = 0; i < kArtCount; ++i)
        if (static_cast<int>(kArt[i].art) != i) return false;
    return true;
}());

}  // namespace kovarex
