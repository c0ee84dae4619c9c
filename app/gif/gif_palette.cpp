/*
 * Reduces each frame to palette indices. index() first weighs the frame's colours, rebuilds the
 * palette if one of them is new, and then maps every pixel through a cache of nearest entries. The
 * weights and the palette carry over between calls, so the result for a frame depends on the
 * frames before it and on their order.
 */
#include "gif/gif_palette.h"

#include <algorithm>
#include <limits>

namespace kovarex::gif {

namespace {

std::uint64_t distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return static_cast<std::uint64_t>(dr * dr + dg * dg + db * db);
}

}  // namespace

// Counts the frame's pixels of each colour and raises the weights to them; says
// whether a colour was met for the first time.
bool FramePalettes::weighColours(const Bitmap& frame) {
    const size_t known = uses_.size();
    frameCounts_.assign(uses_.size(), 0);
    // Runs of one colour are the rule in the scene: one lookup per run.
    std::uint32_t runColour = 0;
    size_t runSlot = 0;
    // Black packs to 0, the starting runColour, so without this flag a frame that begins with
    // black would skip its first lookup.
    bool inRun = false;
    for (int y = 0; y < frame.height(); ++y)
        for (const Rgb* p = frame.row(y); p != frame.row(y) + frame.width(); ++p) {
            const std::uint32_t c = packed(*p);
            if (!inRun || c != runColour) {
                const auto [it, added] = slot_.try_emplace(c, uses_.size());
                if (added) {
                    uses_.push_back({*p, 0});
                    frameCounts_.push_back(0);
                }
                runColour = c;
                runSlot = it->second;
                inRun = true;
            }
            ++frameCounts_[runSlot];
        }
    for (size_t i = 0; i < uses_.size(); ++i) uses_[i].weight = std::max(uses_[i].weight, frameCounts_[i]);
    return uses_.size() > known;
}

void FramePalettes::choosePalette() {
    palette_.clear();
    // The cached indices point into the old palette and would be wrong in the new one.
    indexOf_.clear();
    if (uses_.size() <= kGifColours) {
        for (const ColourUse& u : uses_) palette_.push_back(u.colour);
        return;
    }
    // Squared distance of each colour to the nearest one taken so far.
    std::vector<std::uint64_t> nearest(uses_.size(), std::numeric_limits<std::uint32_t>::max());
    while (palette_.size() < kGifColours) {
        size_t pick = 0;
        std::uint64_t worst = 0;
        for (size_t i = 0; i < uses_.size(); ++i) {
            // A taken colour is at distance 0 and costs nothing, so it isn't picked twice. 100
            // pixels at squared distance 3 cost 300 and lose to 2 pixels at 200, which cost 400.
            const std::uint64_t cost = uses_[i].weight * nearest[i];
            if (cost > worst) {
                worst = cost;
                pick = i;
            }
        }
        palette_.push_back(uses_[pick].colour);
        for (size_t i = 0; i < uses_.size(); ++i)
            nearest[i] = std::min(nearest[i], distance(uses_[i].colour, uses_[pick].colour));
    }
}

std::uint8_t FramePalettes::nearestIndex(Rgb c) const {
    size_t best = 0;
    std::uint64_t bestDistance = std::numeric_limits<std::uint64_t>::max();
    for (size_t i = 0; i < palette_.size(); ++i) {
        const std::uint64_t d = distance(palette_[i], c);
        // A tie keeps the lower index, and a colour that is in the palette finds itself at
        // distance 0.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::uint8_t>(best);
}

IndexedFrame FramePalettes::index(const Bitmap& frame) {
    IndexedFrame out;
    out.newPalette = weighColours(frame);
    if (out.newPalette) choosePalette();
    out.indices.reserve(static_cast<size_t>(frame.width()) * frame.height());
    std::uint32_t runColour = 0;
    std::uint8_t runIndex = 0;
    bool inRun = false;
    for (int y = 0; y < frame.height(); ++y)
        for (const Rgb* p = frame.row(y); p != frame.row(y) + frame.width(); ++p) {
            const std::uint32_t c = packed(*p);
            if (!inRun || c != runColour) {
                const auto [it, added] = indexOf_.try_emplace(c, 0);
                // The 0 stored above is a placeholder; the palette is searched once per colour
                // until it next changes.
                if (added) it->second = nearestIndex(*p);
                runColour = c;
                runIndex = it->second;
                inRun = true;
            }
            out.indices.push_back(runIndex);
        }
    return out;
}

}  // namespace kovarex::gif
