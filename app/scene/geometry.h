#pragma once

#include <algorithm>

namespace kovarex {

// A rectangle in pixels, as the form stores it: Left, Top, Width, Height.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }   // one past the last column
    constexpr int bottom() const { return top + height; }  // one past the last row
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};

constexpr Rect intersect(const Rect& a, const Rect& b) {
    const int l = std::max(a.left, b.left);
    const int t = std::max(a.top, b.top);
    const int r = std::min(a.right(), b.right());
    const int btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

// The same rectangle at scale k: the device pixels that a rectangle of layout
// pixels covers on a screen with k device pixels per layout pixel.
constexpr Rect scaled(const Rect& r, int k) { return {r.left * k, r.top * k, r.width * k, r.height * k}; }

constexpr bool intersects(const Rect& a, const Rect& b) { return !intersect(a, b).empty(); }

struct Point {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Point&) const = default;
};

}  // namespace kovarex
