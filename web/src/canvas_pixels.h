#pragma once

#include <cstdint>
#include <vector>

#include "scene/bitmap.h"
#include "scene/form.h"

namespace kovarex::web {

// The scene as the page's canvas holds it: RGBA bytes, ready for putImageData,
// at a whole-number scale k (1 to 3) of the 633 x 377 layout.
class CanvasPixels {
public:
    static constexpr int kMaxScale = 3;

    // Sets the scale; the caller redraws everything afterwards.
    void setScale(int scale);
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(words_.data()); }

    // Redraws the layout rectangle `r` from the form; `sceneAtOne` is the
    // form's composite at scale 1, already brought up to date for `r`.
    void redraw(const Form& form, const Bitmap& sceneAtOne, const Rect& r);

private:
    int scale_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> words_;  // one RGBA pixel each
};

}  // namespace kovarex::web
