#pragma once

#include <vector>

#include "scene/bitmap.h"
#include "scene/form.h"

namespace kovarex {

// The scene panel's pixels at a whole scale, composited at that scale: every
// element, stripe and plot line drawn k times as large from the drawings made
// for it. This is the one place where the shell asks for the scene.
class ScaledScene {
public:
    ScaledScene(const Form& form, int scale);

    int scale() const { return scale_; }
    // The whole scene panel, its layout size times the scale.
    const Bitmap& pixels() const { return pixels_; }

    // Composites the layout rectangle `area` of the scene anew and returns the
    // part of it that the shells need to show again. For an area of at least
    // kNarrowedArea layout pixels that is the rectangle around the pixels that
    // came out different (empty when none did): a plot box is invalidated whole
    // on every tick, though its trace moves only a few pixels. A smaller area,
    // such as a strip of stripes that changes all along, is returned whole:
    // finding its changed pixels would cost more than it saves.
    Rect redraw(const Rect& area);
    static constexpr int kNarrowedArea = 2000;

private:
    const Form* form_;
    int scale_;
    Bitmap pixels_;
    std::vector<Rgb> before_;  // the pixels of the area being redrawn, as they were
};

// The whole scale at which to composite the scene for a screen that shows each
// layout pixel as `screenScale` device pixels: that scale itself when it is
// whole, otherwise the next whole one, so that the picture is only ever scaled
// down, smoothly, and every line keeps one width. Never below 1, and never
// above the largest scale there are drawings for.
int compositeScaleFor(double screenScale);

}  // namespace kovarex
