#include "downscaled_pixels.h"

#include <algorithm>
#include <cmath>

namespace kovarex::web {

namespace {

// The scene pixels one device pixel covers along one axis, with how much of
// each: device pixel d of n covers [d * from / n, (d + 1) * from / n).
struct Span {
    int first = 0;
    std::vector<double> weights;  // of scene pixels first, first + 1, ...; they sum to 1
};

Span spanOf(int d, int n, int from) {
    const double a = static_cast<double>(d) * from / n;
    const double b = static_cast<double>(d + 1) * from / n;
    Span s;
    s.first = static_cast<int>(std::floor(a));
    const int last = std::min(from - 1, static_cast<int>(std::ceil(b)) - 1);
    for (int i = s.first; i <= last; ++i)
        s.weights.push_back((std::min(b, i + 1.0) - std::max(a, static_cast<double>(i))) / (b - a));
    return s;
}

std::uint32_t rgbaWord(double r, double g, double b) {
    const auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | 0xff000000u;
}

}  // namespace

void DownscaledPixels::resize(int width, int height) {
    width_ = width;
    height_ = height;
    words_.assign(static_cast<size_t>(width) * height, 0xff000000u);
}

void DownscaledPixels::copy(const Bitmap& scene, const Rect& r) {
    const Rect area = intersect(r, {0, 0, width_, height_});
    if (area.empty() || scene.empty()) return;
    std::vector<Span> columns;
    for (int x = area.left; x < area.right(); ++x) columns.push_back(spanOf(x, width_, scene.width()));
    for (int y = area.top; y < area.bottom(); ++y) {
        const Span row = spanOf(y, height_, scene.height());
        for (int x = area.left; x < area.right(); ++x) {
            const Span& column = columns[static_cast<size_t>(x - area.left)];
            double red = 0;
            double green = 0;
            double blue = 0;
            for (size_t j = 0; j < row.weights.size(); ++j) {
                const Rgb* line = scene.row(row.first + static_cast<int>(j)) + column.first;
                for (size_t i = 0; i < column.weights.size(); ++i) {
                    const double w = row.weights[j] * column.weights[i];
                    red += w * line[i].r;
                    green += w * line[i].g;
                    blue += w * line[i].b;
                }
            }
            words_[static_cast<size_t>(y) * width_ + x] = rgbaWord(red, green, blue);
        }
    }
}

}  // namespace kovarex::web
