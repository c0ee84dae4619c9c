#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kovarex {

// The distinct bitmaps of the scene. Several pictures share one (the stripe
// bitmaps, the black patches, and at 1x the needles of both meters).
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
    RightNeedleAtZero,
    RightNeedleLow,
    RightNeedleMid,
    RightNeedleHigh,
    RightNeedleAtUcc,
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
    // At 1x the bitmap of this other drawing, and no file of its own.
    Art sameAtOneX = Art::NoBitmap;
};

// Every drawing exists at the scales 1 to kMaxScale: k times as wide and as high
// at scale k, from the same coordinates, for screens with k device pixels per
// pixel of the layout.
inline constexpr int kMaxScale = 3;

// The PNG of a drawing at a scale: "schematic.png" at 1, "schematic@2x.png" at 2.
inline std::string scaledFile(std::string_view file, int scale) {
    const std::string_view stem = file.substr(0, file.rfind('.'));
    const std::string_view extension = file.substr(stem.size());
    std::string name(stem);
    if (scale != 1) {
        name += '@';
        name += std::to_string(scale);
        name += 'x';
    }
    name += extension;
    return name;
}

// The PNG that holds a drawing at a scale, or "" when it has none there.
inline std::string ownFile(const ArtDef& def, int scale) {
    if (def.file.empty() || (scale == 1 && def.sameAtOneX != Art::NoBitmap)) return {};
    return scaledFile(def.file, scale);
}

}  // namespace kovarex
