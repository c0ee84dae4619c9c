#include "scaled_scene.h"

#include <algorithm>
#include <cmath>

#include "scene/art.h"
#include "scene/compositor.h"

namespace kovarex {

ScaledScene::ScaledScene(const Form& form, int scale) : form_(&form), scale_(scale), pixels_(compositeScene(form, scale)) {}

void ScaledScene::redraw(const Rect& area) {
    const Rect clipped = intersect(area, kSceneRect);
    if (clipped.empty()) return;
    composite(*form_, clipped, pixels_, scale_);
}

int compositeScaleFor(double screenScale) {
    // A ratio computed as 3 / 2 * 2 may land a hair above the whole number.
    constexpr double kRounding = 1e-6;
    const int next = static_cast<int>(std::ceil(screenScale - kRounding));
    return std::clamp(next, 1, kMaxScale);
}

}  // namespace kovarex
