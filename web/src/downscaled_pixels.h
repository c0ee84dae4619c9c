#pragma once

#include <cstdint>
#include <vector>

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex::web {

// The scene, composited at a whole scale, on a canvas of another size (a
// fractional number of device pixels per layout pixel): each device pixel is
// the average of the scene pixels it covers, each weighted by how much of it
// the device pixel covers. A device pixel depends on those scene pixels alone,
// so recomputing the device pixels over a changed rectangle gives exactly what
// recomputing all of them would. RGBA bytes, ready for putImageData. The
// weights are fixed-point and kept for the sizes in use: the page scales its
// whole first picture down before it can show it.
class DownscaledPixels {
public:
    // The canvas's size in device pixels; its pixels are recomputed by copy().
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Recomputes the device pixels in `area` (device pixels) from `scene`.
    void copy(const Bitmap& scene, const Rect& area);

    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(words_.data()); }

private:
    // The scene pixels each device pixel covers along one axis: from
    // first[d], count[d] of them, weighted by weights[d * stride + i] in
    // 65536ths that sum to exactly 65536, so that a plain colour stays itself.
    struct Axis {
        int device = 0;
        int scene = 0;
        int stride = 0;
        std::vector<int> first;
        std::vector<int> count;
        std::vector<std::uint32_t> weights;

        void measure(int deviceSize, int sceneSize);
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> words_;  // one RGBA pixel each
    Axis columns_;
    Axis rows_;
};

}  // namespace kovarex::web
