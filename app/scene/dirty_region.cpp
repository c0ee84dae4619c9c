#include "dirty_region.h"

namespace kovarex {

namespace {

long area(const Rect& r) { return r.empty() ? 0 : static_cast<long>(r.width) * r.height; }

Rect boundingBox(const Rect& a, const Rect& b) {
    const int l = std::min(a.left, b.left);
    const int t = std::min(a.top, b.top);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

}  // namespace

std::vector<Rect> coalesce(std::span<const Rect> rects) {
    std::vector<Rect> out;
    for (Rect r : rects) {
        if (r.empty()) continue;
        // Joining may make the result swallow earlier rectangles: keep folding.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < out.size(); ++i) {
                const Rect box = boundingBox(out[i], r);
                if (area(box) <= area(out[i]) + area(r)) {
                    r = box;
                    out.erase(out.begin() + static_cast<long>(i));
                    merged = true;
                    break;
                }
            }
        }
        out.push_back(r);
    }
    return out;
}

}  // namespace kovarex
