#include "art_library.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "art_table.h"
#include "stripes.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace kovarex {

Bitmap decodePng(std::span<const unsigned char> bytes) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 3 makes stb_image deliver three channels whatever the file holds, so the data
    // matches Rgb and copies as one block.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 3);
    if (data == nullptr) return {};
    static_assert(sizeof(Rgb) == 3);
    Bitmap b(w, h);
    if (h > 0) std::memcpy(b.row(0), data, static_cast<size_t>(w) * h * 3);
    stbi_image_free(data);
    return b;
}

namespace {

// Both 3000-pixel stripe bitmaps stop after 97 coloured stripes; the 1552-pixel
// one carries the pattern over its whole length, which is also 97 stripes.
constexpr int kStripeCount = 97;

Bitmap make(Art art, int scale) {
    const ArtDef& def = artDef(art);
    switch (art) {
        case Art::NoBitmap: return {};
        case Art::StripesRedHorizontal:
            return makeStripes(StripeAxis::Horizontal, def.width, palette::red, kStripeCount, scale);
        case Art::StripesBlueHorizontal:
            return makeStripes(StripeAxis::Horizontal, def.width, palette::blue, kStripeCount, scale);
        case Art::StripesRedVertical:
            return makeStripes(StripeAxis::Vertical, def.height, palette::red, kStripeCount, scale);
        case Art::StripesBlueVertical:
            return makeStripes(StripeAxis::Vertical, def.height, palette::blue, kStripeCount, scale);
        default: break;
    }
    // This enters bitmapOf again from inside call_once, on another slot; a drawing that led back
    // to itself through sameAtOneX would deadlock.
    if (scale == 1 && def.sameAtOneX != Art::NoBitmap) return bitmapOf(def.sameAtOneX, 1);
    // A failed decode leaves an empty bitmap, which is kept and not retried.
    return decodePng(embeddedAsset(ownFile(def, scale)));
}

}  // namespace

const Bitmap& bitmapOf(Art art, int scale) {
    if (scale < 1 || scale > kMaxScale) std::abort();
    static std::array<std::array<std::once_flag, kArtCount>, kMaxScale> made;
    static std::array<std::array<Bitmap, kArtCount>, kMaxScale> bitmaps;
    const int i = scale - 1;
    const int a = static_cast<int>(art);
    // When several threads ask at once, one makes the bitmap and the others wait for it.
    std::call_once(made[i][a], [i, a, art, scale] { bitmaps[i][a] = make(art, scale); });
    return bitmaps[i][a];
}

bool changesInHighContrast(Art art) {
    switch (art) {
        case Art::StripesBlueHorizontal:
        case Art::StripesBlueVertical:
        case Art::CrossingR2:
        case Art::CrossingR3:
        case Art::HighlightT1:
        case Art::HighlightT2: return true;
        default: return false;
    }
}

namespace {

// The highlight's light yellow and its blends into the black strokes (r = g,
// b half of them) become the darker ink at the same strength. A band inside
// the ring, as wide as the ring's stroke at this scale and then once more, is
// the outline: the circle reads as lit by its edge as well as by its fill.
Bitmap highContrastHighlight(const Bitmap& normal, int scale) {
    Bitmap b = normal;
    const Rgb key = normal.transparentKey();
    const double rx = b.width() / 2.0;
    const double ry = b.height() / 2.0;
    const double band = 4.0 * scale;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const Rgb c = b.at(x, y);
            if (c == key || c.r != c.g || c.b >= c.r || c.r == 0) continue;
            const double strength = c.r / 255.0;
            const double dx = (x + 0.5 - rx) / (rx - band);
            const double dy = (y + 0.5 - ry) / (ry - band);
            const Rgb ink = dx * dx + dy * dy > 1.0 ? palette::highContrast::outline : palette::highContrast::highlight;
            b.set(x, y,
                  {static_cast<std::uint8_t>(ink.r * strength), static_cast<std::uint8_t>(ink.g * strength),
                   static_cast<std::uint8_t>(ink.b * strength)});
        }
    return b;
}

// The crossings carry base-current stripes of their own along the diagonal
// wires: the same darker blue, cut every 2 pixels across, which along a
// diagonal gives the dotted stripes of the straight wires. The cuts are the
// colour key: the scene beneath shows through them.
Bitmap highContrastCrossing(const Bitmap& normal, int scale) {
    Bitmap b = normal;
    const Rgb key = normal.transparentKey();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.at(x, y) == palette::blue)
                b.set(x, y, x / (2 * scale) % 2 == 0 ? palette::highContrast::blue : key);
    return b;
}

Bitmap makeHighContrast(Art art, int scale) {
    const ArtDef& def = artDef(art);
    switch (art) {
        case Art::StripesBlueHorizontal:
            return makeStripes(StripeAxis::Horizontal, def.width, palette::highContrast::blue, kStripeCount, scale,
                               StripePattern::Dotted);
        case Art::StripesBlueVertical:
            return makeStripes(StripeAxis::Vertical, def.height, palette::highContrast::blue, kStripeCount, scale,
                               StripePattern::Dotted);
        case Art::CrossingR2:
        case Art::CrossingR3: return highContrastCrossing(bitmapOf(art, scale), scale);
        case Art::HighlightT1:
        case Art::HighlightT2: return highContrastHighlight(bitmapOf(art, scale), scale);
        default: return {};
    }
}

}  // namespace

const Bitmap& highContrastBitmapOf(Art art, int scale) {
    if (!changesInHighContrast(art)) return bitmapOf(art, scale);
    if (scale < 1 || scale > kMaxScale) std::abort();
    static std::array<std::array<std::once_flag, kArtCount>, kMaxScale> made;
    static std::array<std::array<Bitmap, kArtCount>, kMaxScale> bitmaps;
    const int i = scale - 1;
    const int a = static_cast<int>(art);
    std::call_once(made[i][a], [i, a, art, scale] { bitmaps[i][a] = makeHighContrast(art, scale); });
    return bitmaps[i][a];
}

}  // namespace kovarex
