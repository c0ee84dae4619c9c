#pragma once

#include <functional>
#include <span>
#include <vector>

#include "scene/bitmap.h"

namespace asset_gen {

using kovarex::Bitmap;
using kovarex::Rgb;
namespace palette = kovarex::palette;

// A point in continuous bitmap coordinates: pixel (x, y) covers the square
// [x, x + 1) x [y, y + 1), so a pixel's centre is (x + 0.5, y + 0.5).
struct Pt {
    double x = 0;
    double y = 0;
};

// An inclusive run of whole pixels, written the way the drawings are measured:
// {71, 72} is "x 71-72".
struct Span {
    int from = 0;
    int to = 0;
};

// A region of the plane: a bounding box in continuous coordinates and a test
// that a point lies inside.
struct Shape {
    Pt min;
    Pt max;
    std::function<bool(Pt)> inside;
};

// Whole pixels x.from..x.to by y.from..y.to.
Shape block(Span x, Span y);
// An axis-aligned ellipse and the ring between it and the ellipse `width` inside.
Shape ellipse(Pt centre, double rx, double ry);
Shape ring(Pt centre, double rx, double ry, double width);
// A stroke of the given width from a to b with round ends (a capsule).
Shape stroke(Pt a, Pt b, double width);
// A polyline of round-ended strokes.
Shape polyline(std::span<const Pt> points, double width);
// A stroke with square-cut ends at a and b.
Shape bar(Pt a, Pt b, double width);
Shape triangle(Pt a, Pt b, Pt c);
// A filled arrowhead with its point at `point`, pointing along the line from
// `from`: `length` long, `halfWidth` to each side at its back.
Shape arrowhead(Pt from, Pt point, double length, double halfWidth);
// A one-pixel outline just inside the box of whole pixels x, y, its corners
// rounded with the given radius (measured on the outline's centre line).
Shape roundedFrame(Span x, Span y, double cornerRadius);
// The part of `s` between the rows top and bottom (continuous coordinates).
Shape clipRows(Shape s, double top, double bottom);
Shape unite(std::vector<Shape> parts);

// Draws shapes onto a bitmap through a placement: a shift by whole pixels, an
// optional left-right mirror and a whole-number scale. Shapes, shifts and mirror
// axes are given in drawing units, the pixels of the picture at 1x; at scale k
// the target has k x k pixels for each of them, so every stroke comes out k times
// as wide from the same coordinates. Shapes are anti-aliased by 16 x 16
// supersampling of each target pixel; each sample's position is one integer
// numerator over one divisor, so a mirrored drawing is the exact pixel mirror of
// the unmirrored one at every scale.
class Painter {
public:
    explicit Painter(Bitmap& target, int scale = 1) : target_(&target), scale_(scale) {}

    int scale() const { return scale_; }
    // The target's size in drawing units.
    int width() const { return target_->width() / scale_; }
    int height() const { return target_->height() / scale_; }

    // What is drawn at source point (x, y) lands at (x + dx, y + dy).
    Painter shifted(int dx, int dy) const;
    // What is drawn at source pixel p lands at pixel (axis2 - 1 - p): the mirror
    // about the continuous line x = axis2 / 2.
    Painter mirrored(int axis2) const;
    // Paints full colour where at least half a pixel is covered, nothing else:
    // for pictures that must keep to a few colours.
    Painter crisp() const;

    void fill(const Shape& s, Rgb colour = palette::black) const;
    void block(Span x, Span y, Rgb colour = palette::black) const;
    // A rectangle's outline `thickness` pixels wide inside the outer edges x, y.
    void frame(Span x, Span y, int thickness, Rgb colour = palette::black) const;
    // Whole target pixels, counted in 1/scale of a drawing unit from the drawing's
    // origin (so {0, scale - 1} is the first drawing pixel's first row or column):
    // for the few drawings that are ruled pixel by pixel at every scale.
    void fine(Span x, Span y, Rgb colour = palette::black) const;

private:
    Bitmap* target_;
    int scale_ = 1;
    int scaleX_ = 1;  // -1 when mirrored
    int offsetX_ = 0;
    int offsetY_ = 0;
    bool crisp_ = false;
};

}  // namespace asset_gen
