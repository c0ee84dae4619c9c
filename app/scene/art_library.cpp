#include "art_library.h"

#include <array>
#include <memory>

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

Bitmap make(Art art) {
    const ArtDef& def = artDef(art);
    switch (art) {
        case Art::NoBitmap: return {};
        case Art::StripesRedHorizontal:
            return makeStripes(StripeAxis::Horizontal, def.width, palette::red, kStripeCount);
        case Art::StripesBlueHorizontal:
            return makeStripes(StripeAxis::Horizontal, def.width, palette::blue, kStripeCount);
        case Art::StripesRedVertical:
            return makeStripes(StripeAxis::Vertical, def.height, palette::red, kStripeCount);
        case Art::StripesBlueVertical:
            return makeStripes(StripeAxis::Vertical, def.height, palette::blue, kStripeCount);
        default: break;
    }
    return decodePng(embeddedAsset(def.file));
}

}  // namespace

const Bitmap& bitmapOf(Art art) {
    static const auto library = [] {
        auto all = std::make_unique<std::array<Bitmap, kArtCount>>();
        for (int i = 0; i < kArtCount; ++i) (*all)[i] = make(static_cast<Art>(i));
        return all;
    }();
    return (*library)[static_cast<int>(art)];
}

}  // namespace kovarex
