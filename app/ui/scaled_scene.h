#pragma once

#include "scene/bitmap.h"
#include "scene/form.h"

namespace kovarex {

// The scene panel's pixels at a whole scale: every layout pixel of the scene is
// `scale` x `scale` pixels here. This is the one place where the shell asks for
// the scene at a scale other than the layout's; today the scene is composited
// at 1x and each pixel enlarged into a block.
class ScaledScene {
public:
    ScaledScene(const Form& form, int scale);

    int scale() const { return scale_; }
    // The whole scene panel, its layout size times the scale.
    const Bitmap& pixels() const { return pixels_; }

    // Composites the layout rectangle `area` of the scene anew.
    void redraw(const Rect& area);

private:
    const Form* form_;
    int scale_;
    Bitmap layout_;  // the composite at 1x, kept only while the scale is above 1
    Bitmap pixels_;
};

}  // namespace kovarex
