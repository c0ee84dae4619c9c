#include "dirty_region.h"

#include <algorithm>

namespace kovarex {

namespace {

long area(const Rect& r) { return r.empty() ? 0 : static_cast<long>(r.width) * r.height; }

Rect boundingBox(const Rect& a, const Rect& b) {
    const int l = std::min(a.left, b.left);
    const int t = std::min(a.top, b.top);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// The columns [left, right) a band's row covers, joined where they overlap or touch.
struct Span {
    int left;
    int right;
    bool operator==(const Span&) const = default;
};

}  // namespace

std::vector<Rect> coalesce(std::span<const Rect> rects) {
    std::vector<Rect> out;
    // Never more than came in: one allocation a tick instead of one per doubling.
    out.reserve(rects.size());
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

std::vector<Rect> bands(std::span<const Rect> rects) {
    std::vector<int> edges;
    edges.reserve(rects.size() * 2);
    for (const Rect& r : rects) {
        if (r.empty()) continue;
        edges.push_back(r.top);
        edges.push_back(r.bottom());
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> out;
    std::vector<Span> row, previousRow;
    size_t previousStart = 0;  // where the last band's row begins in `out`
    int previousBottom = 0;
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1];
        row.clear();
        for (const Rect& r : rects)
            if (!r.empty() && r.top <= top && r.bottom() >= bottom) row.push_back({r.left, r.right()});
        std::sort(row.begin(), row.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
        size_t joined = 0;
        for (const Span& s : row) {
            if (joined > 0 && s.left <= row[joined - 1].right)
                row[joined - 1].right = std::max(row[joined - 1].right, s.right);
            else
                row[joined++] = s;
        }
        row.resize(joined);
        if (row.empty()) continue;
        if (!out.empty() && previousBottom == top && row == previousRow) {
            // The same columns as the band just above: that band grows instead.
            for (size_t i = previousStart; i < out.size(); ++i) out[i].height = bottom - out[i].top;
        } else {
            previousStart = out.size();
            for (const Span& s : row) out.push_back({s.left, top, s.right - s.left, bottom - top});
            std::swap(previousRow, row);
        }
        previousBottom = bottom;
    }
    return out;
}

}  // namespace kovarex
