#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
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

// Colours that must stay exact if at all possible.
class PreferredColours {
public:
    void add(const Bitmap& b);
    bool contains(Rgb c) const;

private:
    std::unordered_set<std::uint32_t> colours_;
};

// One fixed palette for all frames, built from their colours. Usually every
// colour fits and the frames are exact. When more than kGifColours occur (the
// anti-aliased text of the widgets brings many shades), the preferred colours
// that occur come first, then the most frequent others; the rest take the
// nearest colour kept. The result depends only on the arguments.
IndexedFrames indexFrames(std::span<const Bitmap> frames, const PreferredColours& preferred = {});

}  // namespace kovarex::scenario
