#pragma once

#include <span>
#include <vector>

#include "color.h"
#include "geometry.h"

namespace kovarex {

// What a paint handler drew on a paint box, kept until the box is painted again.
// The compositor replays it over whatever lies beneath the box.
class Canvas {
public:
    struct PenState {
        int Width = 1;
        NamedColor Color = NamedColor::clBlack;
    };

    struct Stroke {
        PenState pen;
        std::vector<Point> points;  // box coordinates
    };

    PenState Pen;

    void Polyline(std::span<const Point> points) { strokes_.push_back({Pen, {points.begin(), points.end()}}); }

    void clear() {
        strokes_.clear();
        Pen = {};
    }
    const std::vector<Stroke>& strokes() const { return strokes_; }

private:
    std::vector<Stroke> strokes_;
};

}  // namespace kovarex
