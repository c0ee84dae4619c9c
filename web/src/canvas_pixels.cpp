#include "canvas_pixels.h"

#include <algorithm>

#include "scene/compositor.h"

namespace kovarex::web {

namespace {

// Copies `r` of an RGB picture into RGBA bytes of the same size, opaque.
void copyRgba(const Bitmap& from, const Rect& r, std::uint8_t* to) {
    const Rect area = intersect(r, {0, 0, from.width(), from.height()});
    for (int y = area.top; y < area.bottom(); ++y) {
        const Rgb* src = from.row(y) + area.left;
        std::uint8_t* dst = to + (static_cast<size_t>(y) * from.width() + area.left) * 4;
        for (int x = 0; x < area.width; ++x, dst += 4) {
            dst[0] = src[x].r;
            dst[1] = src[x].g;
            dst[2] = src[x].b;
            dst[3] = 255;
        }
    }
}

}  // namespace

void CanvasPixels::setScale(int scale) {
    scale_ = std::clamp(scale, 1, kMaxScale);
    width_ = kSceneRect.width * scale_;
    height_ = kSceneRect.height * scale_;
    rgba_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
}

void CanvasPixels::redraw(const Form&, const Bitmap& sceneAtOne, const Rect& r) {
    const Rect area = intersect(r, kSceneRect);
    if (scale_ == 1) {
        copyRgba(sceneAtOne, area, rgba_.data());
        return;
    }
    // Until the drawings exist at 2x and 3x, each layout pixel becomes a
    // k x k block, which is what the desktop shows at those ratios too.
    for (int y = area.top; y < area.bottom(); ++y) {
        const Rgb* src = sceneAtOne.row(y) + area.left;
        for (int dy = 0; dy < scale_; ++dy) {
            std::uint8_t* dst =
                rgba_.data() + (static_cast<size_t>(y * scale_ + dy) * width_ + static_cast<size_t>(area.left) * scale_) * 4;
            for (int x = 0; x < area.width; ++x)
                for (int dx = 0; dx < scale_; ++dx, dst += 4) {
                    dst[0] = src[x].r;
                    dst[1] = src[x].g;
                    dst[2] = src[x].b;
                    dst[3] = 255;
                }
        }
    }
}

}  // namespace kovarex::web
