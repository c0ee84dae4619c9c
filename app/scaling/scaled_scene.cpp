#include "scaled_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scene/art.h"
#include "scene/compositor.h"

namespace kovarex {

ScaledScene::ScaledScene(const Form& form, int scale) : form_(&form), scale_(scale), pixels_(compositeScene(form, scale)) {}

namespace {

// The box around the pixels of `area` in `now` that differ from `before`, which
// holds that area's pixels row by row; empty when none differ.
Rect changedBox(const std::vector<Rgb>& before, const Bitmap& now, const Rect& area) {
    int left = area.right();
    int right = area.left;
    int top = area.bottom();
    int bottom = area.top;
    const Rgb* was = before.data();
    for (int y = area.top; y < area.bottom(); ++y, was += area.width) {
        const Rgb* is = now.row(y) + area.left;
        if (std::memcmp(is, was, static_cast<size_t>(area.width) * sizeof(Rgb)) == 0) continue;
        int first = 0;
        while (is[first] == was[first]) ++first;
        int last = area.width - 1;
        while (is[last] == was[last]) --last;
        left = std::min(left, area.left + first);
        right = std::max(right, area.left + last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left) return {};
    return {left, top, right - left, bottom - top};
}

// The layout pixels whose blocks at `scale` cover the device rectangle.
Rect layoutAround(const Rect& device, int scale) {
    const int left = device.left / scale;
    const int top = device.top / scale;
    const int right = (device.right() + scale - 1) / scale;
    const int bottom = (device.bottom() + scale - 1) / scale;
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rect ScaledScene::redraw(const Rect& area) {
    const Rect clipped = intersect(area, kSceneRect);
    if (clipped.empty()) return {};
    if (clipped.width * clipped.height < kNarrowedArea) {
        composite(*form_, clipped, pixels_, scale_);
        return clipped;
    }
    const Rect device = scaled(clipped, scale_);
    before_.resize(static_cast<size_t>(device.width) * device.height);
    Rgb* to = before_.data();
    for (int y = device.top; y < device.bottom(); ++y, to += device.width)
        std::memcpy(to, pixels_.row(y) + device.left, static_cast<size_t>(device.width) * sizeof(Rgb));
    composite(*form_, clipped, pixels_, scale_);
    const Rect changed = changedBox(before_, pixels_, device);
    return changed.empty() ? Rect{} : layoutAround(changed, scale_);
}

int compositeScaleFor(double screenScale) {
    // A ratio computed as 3 / 2 * 2 may land a hair above the whole number.
    constexpr double kRounding = 1e-6;
    const int next = static_cast<int>(std::ceil(screenScale - kRounding));
    return std::clamp(next, 1, kMaxScale);
}

}  // namespace kovarex
