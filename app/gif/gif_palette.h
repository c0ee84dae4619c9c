#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "scene/bitmap.h"

namespace kovarex::gif {

inline constexpr size_t kGifColours = 256;

// A colour as one number, for hashing and comparing.
inline std::uint32_t packed(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// One frame as palette indices, row by row.
struct IndexedFrame {
    std::vector<std::uint8_t> indices;  // width * height
    bool newPalette = false;            // the palette changed with this frame (always so for the first)
};

// The palettes of an animation, chosen one frame at a time so that a recording
// of any length holds only the frame at hand and one weight per colour.
//
// A colour weighs as many pixels as it ever covered in one frame: a colour that
// has just appeared counts in full, however many frames came before, and one
// that has gone is not forgotten if it comes back. A frame that brings no colour
// unmet before keeps the palette of the frame before it: still areas never
// change shade, and the GIF needs no colour table of its own for that frame. A
// frame with a new colour gets a new palette, chosen from every colour so far:
// - With at most kGifColours colours, every one is kept in the order first met,
//   so the earlier colours keep their indices and the frames are exact.
// - Beyond that (anti-aliased edges and text bring many shades), the palette is
//   grown one colour at a time, each time taking the colour that would otherwise
//   cost most: its weight times its squared distance to the nearest colour
//   already taken. Large areas therefore always keep their colour, and only rare
//   shades close to a kept colour give way to it.
// The palettes depend only on the frames.
class FramePalettes {
public:
    IndexedFrame index(const Bitmap& frame);

    // The palette of the frame indexed last: at most kGifColours entries.
    const std::vector<Rgb>& palette() const { return palette_; }

private:
    struct ColourUse {
        Rgb colour;
        std::uint64_t weight = 0;  // the most pixels it covered in one frame
    };

    bool weighColours(const Bitmap& frame);
    void choosePalette();
    std::uint8_t nearestIndex(Rgb c) const;

    std::unordered_map<std::uint32_t, size_t> slot_;  // packed colour -> its place in uses_
    std::vector<ColourUse> uses_;                     // in the order first met
    std::vector<std::uint64_t> frameCounts_;          // per colour, in the frame at hand
    std::vector<Rgb> palette_;
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf_;  // packed colour -> index in palette_
};

}  // namespace kovarex::gif
