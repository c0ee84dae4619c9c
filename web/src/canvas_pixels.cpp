#include "canvas_pixels.h"

#include <algorithm>
#include <bit>

#include "scene/compositor.h"

namespace kovarex::web {

namespace {

static_assert(std::endian::native == std::endian::little, "RGBA words are laid out for a little-endian machine");

// One opaque RGBA pixel as a word whose bytes are R, G, B, A in memory.
constexpr std::uint32_t rgbaWord(Rgb c) { return c.r | c.g << 8 | c.b << 16 | 0xff000000u; }

}  // namespace

void CanvasPixels::setScale(int scale) {
    scale_ = std::clamp(scale, 1, kMaxScale);
    width_ = kSceneRect.width * scale_;
    height_ = kSceneRect.height * scale_;
    words_.assign(static_cast<size_t>(width_) * height_, rgbaWord(palette::white));
}

void CanvasPixels::redraw(const Form&, const Bitmap& sceneAtOne, const Rect& r) {
    const Rect area = intersect(r, kSceneRect);
    if (scale_ == 1) {
        for (int y = area.top; y < area.bottom(); ++y) {
            const Rgb* src = sceneAtOne.row(y) + area.left;
            std::uint32_t* dst = words_.data() + static_cast<size_t>(y) * width_ + area.left;
            for (int x = 0; x < area.width; ++x) dst[x] = rgbaWord(src[x]);
        }
        return;
    }
    // Until the drawings exist at 2x and 3x, each layout pixel becomes a
    // k x k block, which is what the desktop shows at those ratios too.
    for (int y = area.top; y < area.bottom(); ++y) {
        const Rgb* src = sceneAtOne.row(y) + area.left;
        std::uint32_t* first = words_.data() + (static_cast<size_t>(y) * scale_ * width_ + static_cast<size_t>(area.left) * scale_);
        std::uint32_t* dst = first;
        for (int x = 0; x < area.width; ++x) dst = std::fill_n(dst, scale_, rgbaWord(src[x]));
        for (int dy = 1; dy < scale_; ++dy) std::copy(first, dst, first + static_cast<size_t>(dy) * width_);
    }
}

}  // namespace kovarex::web
