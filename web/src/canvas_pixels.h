#pragma once

#include <cstdint>
#include <vector>

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex::web {

// The scene as the page's canvas holds it: RGBA bytes, ready for putImageData.
class CanvasPixels {
public:
    // Takes the size of `scene` and copies all of it.
    void assign(const Bitmap& scene);

    // Copies the rectangle `r` (pixels of `scene`, which has the same size).
    void copy(const Bitmap& scene, const Rect& r);

    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(words_.data()); }

private:
    int width_ = 0;
    std::vector<std::uint32_t> words_;  // one RGBA pixel each
};

}  // namespace kovarex::web
