#pragma once

#include <array>
#include <span>

#include "scene/geometry.h"

namespace kovarex {

using TPoint = Point;

// A plot buffer of 144 points, indexed 1 to 144 in time order: point 144 is the
// newest sample, drawn at the right-hand end of its plot box.
class TraceArray {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 144;

    TPoint& operator[](int i) { return points_[static_cast<size_t>(i - kFirst)]; }
    const TPoint& operator[](int i) const { return points_[static_cast<size_t>(i - kFirst)]; }

    std::span<const TPoint> all() const { return points_; }
    bool operator==(const TraceArray&) const = default;

private:
    std::array<TPoint, kLast> points_{};
};

}  // namespace kovarex
