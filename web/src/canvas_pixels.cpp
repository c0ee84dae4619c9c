#include "canvas_pixels.h"

#include <bit>

namespace kovarex::web {

namespace {

static_assert(std::endian::native == std::endian::little, "RGBA words are laid out for a little-endian machine");

// One opaque RGBA pixel as a word whose bytes are R, G, B, A in memory.
constexpr std::uint32_t rgbaWord(Rgb c) { return c.r | c.g << 8 | c.b << 16 | 0xff000000u; }

}  // namespace

void CanvasPixels::assign(const Bitmap& scene) {
    width_ = scene.width();
    words_.assign(static_cast<size_t>(scene.width()) * scene.height(), 0);
    copy(scene, {0, 0, scene.width(), scene.height()});
}

void CanvasPixels::copy(const Bitmap& scene, const Rect& r) {
    const Rect area = intersect(r, {0, 0, scene.width(), scene.height()});
    for (int y = area.top; y < area.bottom(); ++y) {
        const Rgb* src = scene.row(y) + area.left;
        std::uint32_t* dst = words_.data() + static_cast<size_t>(y) * width_ + area.left;
        for (int x = 0; x < area.width; ++x) dst[x] = rgbaWord(src[x]);
    }
}

}  // namespace kovarex::web
