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
    std::vector<Rgb> palette;                    // at most kGifColours entries
    std::vector<std::vector<std::uint8_t>> frames;  // width * height indices each
};

// One fixed palette for all frames, built from their colours. The scene has few
// colours, so usually every one of them fits and the frames are exact. When more
// than kGifColours occur, the most frequent ones are kept and the others take
// the nearest kept colour. The result depends only on the frames.
IndexedFrames indexFrames(std::span<const Bitmap> frames);

}  // namespace kovarex::scenario
