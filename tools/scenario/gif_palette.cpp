/*
 * Turns full-colour frames into one shared palette and a byte index per pixel. indexFrames counts
 * the colours over all frames, cuts the list if it is too long, then maps each pixel, sending
 * dropped colours to their nearest palette entry. PreferredColours holds the colours that go first
 * when the list is cut.
 */
#include "gif_palette.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace kovarex::scenario {

namespace {

std::uint32_t packed(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

struct ColourUse {
    Rgb colour;
    size_t count = 0;
    size_t firstSeen = 0;
    bool preferred = false;
};

// The result is in order of first appearance; slot maps a packed colour to its place in it.
std::vector<ColourUse> countColours(std::span<const Bitmap> frames) {
    std::unordered_map<std::uint32_t, size_t> slot;
    std::vector<ColourUse> uses;
    for (const Bitmap& frame : frames)
        for (int y = 0; y < frame.height(); ++y)
            for (const Rgb* p = frame.row(y); p != frame.row(y) + frame.width(); ++p) {
                const auto [it, added] = slot.try_emplace(packed(*p), uses.size());
                if (added) uses.push_back({*p, 0, uses.size()});
                ++uses[it->second].count;
            }
    return uses;
}

// Squared distance is enough for ranking and needs no root; with 8-bit channels it is at most 3 *
// 255 * 255 = 195075.
int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

std::uint8_t nearest(const std::vector<Rgb>& palette, Rgb c) {
    size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const int d = distance(palette[i], c);
        // The strict test lets the earliest palette entry win a tie.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

void PreferredColours::add(const Bitmap& b) {
    for (int y = 0; y < b.height(); ++y)
        for (const Rgb* p = b.row(y); p != b.row(y) + b.width(); ++p) colours_.insert(packed(*p));
}

bool PreferredColours::contains(Rgb c) const { return colours_.contains(packed(c)); }

IndexedFrames indexFrames(std::span<const Bitmap> frames, const PreferredColours& preferred) {
    IndexedFrames out;
    if (frames.empty()) return out;
    out.width = frames.front().width();
    out.height = frames.front().height();

    std::vector<ColourUse> uses = countColours(frames);
    if (uses.size() > kGifColours) {
        for (ColourUse& u : uses) u.preferred = preferred.contains(u.colour);
        // Preferred colours come first, then the more frequent; the stable sort leaves equals in
        // order of first appearance.
        std::ranges::stable_sort(uses, [](const ColourUse& a, const ColourUse& b) {
            return a.preferred != b.preferred ? a.preferred : a.count > b.count;
        });
        uses.resize(kGifColours);
        // Puts the survivors back in order of first appearance, as when nothing is cut.
        std::ranges::sort(uses, {}, &ColourUse::firstSeen);
    }
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (const ColourUse& u : uses) {
        // The index must fit a byte, so kGifColours may not exceed 256.
        index.emplace(packed(u.colour), static_cast<std::uint8_t>(out.palette.size()));
        out.palette.push_back(u.colour);
    }

    for (const Bitmap& frame : frames) {
        std::vector<std::uint8_t>& indices = out.frames.emplace_back();
        indices.reserve(static_cast<size_t>(out.width) * out.height);
        for (int y = 0; y < frame.height(); ++y)
            for (const Rgb* p = frame.row(y); p != frame.row(y) + frame.width(); ++p) {
                // The map also serves as a cache: a dropped colour is searched for once, and its
                // later pixels reuse the answer.
                const auto [it, added] = index.try_emplace(packed(*p), 0);
                if (added) it->second = nearest(out.palette, *p);
                indices.push_back(it->second);
            }
    }
    return out;
}

}  // namespace kovarex::scenario
