#include "canvas_pixels.h"

#include <bit>
#include <cstring>

namespace kovarex::web {

namespace {

static_assert(std::endian::native == std::endian::little, "RGBA words are laid out for a little-endian machine");

static_assert(sizeof(Rgb) == 3, "pixels of a row lie three bytes apart");

constexpr std::uint32_t kOpaque = 0xff000000u;

// One opaque RGBA pixel as a word whose bytes are R, G, B, A in memory.
constexpr std::uint32_t rgbaWord(Rgb c) { return c.r | c.g << 8 | c.b << 16 | kOpaque; }

// A row of pixels, four at a time from three words read as they lie
// (R0 G0 B0 R1 | G1 B1 R2 G2 | B2 R3 G3 B3): a quarter of the loads of a
// pixel-by-pixel conversion.
void convertRow(const Rgb* src, std::uint32_t* dst, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        std::uint32_t w[3];
        std::memcpy(w, src + x, sizeof w);
        dst[x] = (w[0] & 0xffffffu) | kOpaque;
        dst[x + 1] = (w[0] >> 24 | w[1] << 8) | kOpaque;
        dst[x + 2] = (w[1] >> 16 | w[2] << 16) | kOpaque;
        dst[x + 3] = (w[2] >> 8) | kOpaque;
    }
    for (; x < width; ++x) dst[x] = rgbaWord(src[x]);
}

}  // namespace

void CanvasPixels::assign(const Bitmap& scene) {
    width_ = scene.width();
    words_.assign(static_cast<size_t>(scene.width()) * scene.height(), 0);
    copy(scene, {0, 0, scene.width(), scene.height()});
}

void CanvasPixels::copy(const Bitmap& scene, const Rect& r) {
    const Rect area = intersect(r, {0, 0, scene.width(), scene.height()});
    for (int y = area.top; y < area.bottom(); ++y) {
        convertRow(scene.row(y) + area.left, words_.data() + static_cast<size_t>(y) * width_ + area.left, area.width);
    }
}

}  // namespace kovarex::web
