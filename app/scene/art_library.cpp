#include "art_library.h"

#include <array>
#include <cstdlib>
#include <memory>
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
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 3);
    if (data == nullptr) return {};
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
            b.set(x, y, {p[0], p[1], p[2]});
        }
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
    if (scale == 1 && def.sameAtOneX != Art::NoBitmap) return make(def.sameAtOneX, 1);
    return decodePng(embeddedAsset(ownFile(def, scale)));
}

using Library = std::array<Bitmap, kArtCount>;

std::unique_ptr<Library> makeLibrary(int scale) {
    auto all = std::make_unique<Library>();
    for (int i = 0; i < kArtCount; ++i) (*all)[i] = make(static_cast<Art>(i), scale);
    return all;
}

}  // namespace

const Bitmap& bitmapOf(Art art, int scale) {
    if (scale < 1 || scale > kMaxScale) std::abort();
    static std::array<std::once_flag, kMaxScale> made;
    static std::array<std::unique_ptr<Library>, kMaxScale> libraries;
    const int i = scale - 1;
    std::call_once(made[i], [i, scale] { libraries[i] = makeLibrary(scale); });
    return (*libraries[i])[static_cast<int>(art)];
}

}  // namespace kovarex
