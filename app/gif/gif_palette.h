#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "scene/bitmap.h"

namespace kovarex::scenario {

inline constexpr size_t kGifColours = 256;

// Frames as palette indices over one palette that all of them share.
struct IndexedFrames {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;                       // at most kGifColours entries
    std::vector<std::vector<std::uint8_t>> frames;  // width * height indices each
};

// One fixed palette for all frames, built from their colours. When they hold at
// most kGifColours colours, every one is kept and the frames are exact. Beyond
// that (anti-aliased edges and text bring many shades), the palette is grown one
// colour at a time, each time taking the colour that would otherwise cost most:
// its pixel count times its squared distance to the nearest colour already
// taken. Large areas therefore always keep their colour, and only rare shades
// close to a kept colour give way to it. The result depends only on the frames.
IndexedFrames indexFrames(std::span<const Bitmap> frames);

}  // namespace kovarex::scenario
