/*
 * Composites a form's scene at 1x and, at larger scales, keeps that result as the source from
 * which the shown pixels are enlarged.
 */
#include "scaled_scene.h"

#include "enlarge.h"
#include "scene/compositor.h"

namespace kovarex {

ScaledScene::ScaledScene(const Form& form, int scale) : form_(&form), scale_(scale) {
    if (scale_ == 1) {
        pixels_ = compositeScene(*form_);
        return;
    }
    layout_ = compositeScene(*form_);
    pixels_ = enlarge(layout_, scale_);
}

void ScaledScene::redraw(const Rect& area) {
    const Rect clipped = intersect(area, kSceneRect);
    if (clipped.empty()) return;
    if (scale_ == 1) {
        composite(*form_, clipped, pixels_);
        return;
    }
    // The order matters: the enlargement reads this area back from layout_.
    composite(*form_, clipped, layout_);
    enlargeArea(layout_, clipped, scale_, pixels_);
}

}  // namespace kovarex
