/*
 * Supplies the scene's bitmaps, each made on first request and then kept in static storage.
 * bitmapOf holds one slot per drawing and scale and lets make fill it, from the stripe rule or an
 * embedded PNG. A drawing that shares another's picture at 1x gets a copy of it.
 */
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

}  // namespace kovarex
