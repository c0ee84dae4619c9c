#include "gif_palette.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace kovarex::scenario {

namespace {

std::uint32_t packed(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

struct ColourUse {
    Rgb colour;
    std::uint64_t count = 0;
};

// Every colour of the frames with its pixel count, in the order first met.
std::vector<ColourUse> countColours(std::span<const Bitmap> frames) {
    std::unordered_map<std::uint32_t, size_t> slot;
    std::vector<ColourUse> uses;
    for (const Bitmap& frame : frames)
        for (int y = 0; y < frame.height(); ++y)
            for (const Rgb* p = frame.row(y); p != frame.row(y) + frame.width(); ++p) {
                const auto [it, added] = slot.try_emplace(packed(*p), uses.size());
                if (added) uses.push_back({*p, 0});
                ++uses[it->second].count;
            }
    return uses;
}

std::uint64_t distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return static_cast<std::uint64_t>(dr * dr + dg * dg + db * db);
}

std::vector<Rgb> choosePalette(const std::vector<ColourUse>& uses) {
    std::vector<Rgb> palette;
    if (uses.size() <= kGifColours) {
        for (const ColourUse& u : uses) palette.push_back(u.colour);
        return palette;
    }
    // Squared distance of each colour to the nearest one taken so far.
    std::vector<std::uint64_t> nearest(uses.size(), std::numeric_limits<std::uint32_t>::max());
    while (palette.size() < kGifColours) {
        size_t pick = 0;
        std::uint64_t worst = 0;
        for (size_t i = 0; i < uses.size(); ++i) {
            const std::uint64_t cost = uses[i].count * nearest[i];
            if (cost > worst) {
                worst = cost;
                pick = i;
            }
        }
        palette.push_back(uses[pick].colour);
        for (size_t i = 0; i < uses.size(); ++i) nearest[i] = std::min(nearest[i], distance(uses[i].colour, uses[pick].colour));
    }
    return palette;
}

std::uint8_t nearestIndex(const std::vector<Rgb>& palette, Rgb c) {
    size_t best = 0;
    std::uint64_t bestDistance = std::numeric_limits<std::uint64_t>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const std::uint64_t d = distance(palette[i], c);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

IndexedFrames indexFrames(std::span<const Bitmap> frames) {
    IndexedFrames out;
    if (frames.empty()) return out;
    out.width = frames.front().width();
    out.height = frames.front().height();
    out.palette = choosePalette(countColours(frames));

    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (const Rgb& c : out.palette) index.emplace(packed(c), static_cast<std::uint8_t>(index.size()));
    for (const Bitmap& frame : frames) {
        std::vector<std::uint8_t>& indices = out.frames.emplace_back();
        indices.reserve(static_cast<size_t>(out.width) * out.height);
        for (int y = 0; y < frame.height(); ++y)
            for (const Rgb* p = frame.row(y); p != frame.row(y) + frame.width(); ++p) {
                const auto [it, added] = index.try_emplace(packed(*p), 0);
                if (added) it->second = nearestIndex(out.palette, *p);
                indices.push_back(it->second);
            }
    }
    return out;
}

}  // namespace kovarex::scenario
