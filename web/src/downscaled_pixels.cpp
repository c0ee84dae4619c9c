/*
 * Shrinks an RGB scene to a canvas by area averaging. copy() has measure() prepare, for each axis,
 * the scene pixels under every device pixel and their weights, then sums each covered row by
 * column weight and those sums by row weight. resize() has to come first, since it sets the bounds
 * copy() clips to and the words it fills.
 */
#include "downscaled_pixels.h"

#include <algorithm>
#include <cmath>

namespace kovarex::web {

namespace {

constexpr std::uint32_t kOne = 1u << 16;

}  // namespace

void DownscaledPixels::Axis::measure(int deviceSize, int sceneSize) {
    // The tables depend on the two sizes alone, so repeated copies at unchanged sizes reuse them.
    if (deviceSize == device && sceneSize == scene) return;
    device = deviceSize;
    scene = sceneSize;
    // Device pixel d covers [d * scene / device, (d + 1) * scene / device).
    stride = static_cast<int>(std::ceil(static_cast<double>(scene) / device)) + 1;
    first.assign(static_cast<size_t>(device), 0);
    count.assign(static_cast<size_t>(device), 0);
    weights.assign(static_cast<size_t>(device) * stride, 0);
    for (int d = 0; d < device; ++d) {
        const double a = static_cast<double>(d) * scene / device;
        const double b = static_cast<double>(d + 1) * scene / device;
        const int from = static_cast<int>(std::floor(a));
        // The interval is half-open: an end falling exactly on a pixel boundary leaves the next
        // pixel out.
        const int last = std::min(scene - 1, static_cast<int>(std::ceil(b)) - 1);
        std::uint32_t* w = weights.data() + static_cast<size_t>(d) * stride;
        std::uint32_t sum = 0;
        int heaviest = 0;
        for (int i = from; i <= last; ++i) {
            const double share = (std::min(b, i + 1.0) - std::max(a, static_cast<double>(i))) / (b - a);
            w[i - from] = static_cast<std::uint32_t>(std::lround(share * kOne));
            sum += w[i - from];
            if (w[i - from] > w[heaviest]) heaviest = i - from;
        }
        // With 5 scene pixels on 2 device pixels, the first covers 0 to 2.5: shares 0.4, 0.4, 0.2
        // give 26214, 26214, 13107, one short of 65536, so the first weight becomes 26215. If the
        // sum is too large, the unsigned difference wraps and the addition still subtracts the
        // excess.
        w[heaviest] += kOne - sum;  // what rounding lost or gained
        first[static_cast<size_t>(d)] = from;
        count[static_cast<size_t>(d)] = last - from + 1;
    }
}

void DownscaledPixels::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // Words kept from a former width no longer match their positions, so a whole copy() must
    // follow a change of size.
    words_.resize(static_cast<size_t>(width) * height);
}

void DownscaledPixels::copy(const Bitmap& scene, const Rect& r) {
    const Rect area = intersect(r, {0, 0, width_, height_});
    // Leaving here on an empty canvas also keeps measure() from dividing by a zero size.
    if (area.empty() || scene.empty()) return;
    columns_.measure(width_, scene.width());
    rows_.measure(height_, scene.height());
    for (int y = area.top; y < area.bottom(); ++y) {
        const int top = rows_.first[static_cast<size_t>(y)];
        const int rowCount = rows_.count[static_cast<size_t>(y)];
        const std::uint32_t* rowWeights = rows_.weights.data() + static_cast<size_t>(y) * rows_.stride;
        std::uint32_t* out = words_.data() + static_cast<size_t>(y) * width_;
        for (int x = area.left; x < area.right(); ++x) {
            const int left = columns_.first[static_cast<size_t>(x)];
            const int columnCount = columns_.count[static_cast<size_t>(x)];
            const std::uint32_t* columnWeights = columns_.weights.data() + static_cast<size_t>(x) * columns_.stride;
            std::uint64_t red = 0;
            std::uint64_t green = 0;
            std::uint64_t blue = 0;
            for (int j = 0; j < rowCount; ++j) {
                const Rgb* line = scene.row(top + j) + left;
                // 32 bits are enough for one row, at most 65536 * 255; the row weight multiplies
                // that by up to 65536 more, hence the 64-bit totals.
                std::uint32_t lineRed = 0;
                std::uint32_t lineGreen = 0;
                std::uint32_t lineBlue = 0;
                for (int i = 0; i < columnCount; ++i) {
                    lineRed += columnWeights[i] * line[i].r;
                    lineGreen += columnWeights[i] * line[i].g;
                    lineBlue += columnWeights[i] * line[i].b;
                }
                red += static_cast<std::uint64_t>(rowWeights[j]) * lineRed;
                green += static_cast<std::uint64_t>(rowWeights[j]) * lineGreen;
                blue += static_cast<std::uint64_t>(rowWeights[j]) * lineBlue;
            }
            // Weights of 65536ths on each axis: the sums are in 2^32nds, rounded half up.
            constexpr std::uint64_t kHalf = std::uint64_t{1} << 31;
            out[x] = static_cast<std::uint32_t>((red + kHalf) >> 32) | static_cast<std::uint32_t>((green + kHalf) >> 32) << 8 |
                     static_cast<std::uint32_t>((blue + kHalf) >> 32) << 16 | 0xff000000u;
        }
    }
}

}  // namespace kovarex::web
