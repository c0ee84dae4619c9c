/*
 * Builds shapes and paints them onto a bitmap. A shape is a bounding box plus a test of whether a
 * point lies inside; Painter::fill walks the pixels of the box and counts the sample points that
 * pass the test. Whole-pixel blocks and frames skip the sampling and set their pixels directly
 * through fine. Shifted, mirrored and crisp painters are copies that still paint onto the same
 * bitmap, and later paint goes over earlier paint, so the order of calls matters.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace asset_gen {

namespace {

constexpr int kSamples = 16;  // per axis and pixel

// Projects p onto the line and clamps the position to the segment, so beyond an end the distance
// is measured to that end point. This gives strokes their round caps; a segment of zero length
// acts as a single point.
double distanceToSegment(Pt p, Pt a, Pt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// Which side of the line a -> b the point lies on.
double side(Pt p, Pt a, Pt b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Rgb blend(Rgb under, Rgb over, int coverage) {
    const int total = kSamples * kSamples;
    auto mix = [&](int u, int o) {
        // Adding total / 2 rounds to nearest. Black over white with 128 of 256 samples gives (255
        // * 128 + 128) / 256 = 128, and full coverage gives exactly the upper colour.
        return static_cast<std::uint8_t>((u * (total - coverage) + o * coverage + total / 2) / total);
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

}  // namespace

// Spans include their last pixel, hence the + 1: {29, 29} covers 29 up to but not including 30, so
// neighbouring blocks never share a point.
Shape block(Span x, Span y) {
    const Pt min{static_cast<double>(x.from), static_cast<double>(y.from)};
    const Pt max{static_cast<double>(x.to + 1), static_cast<double>(y.to + 1)};
    return {min, max, [min, max](Pt p) { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }};
}

Shape ellipse(Pt c, double rx, double ry) {
    return {{c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}, [c, rx, ry](Pt p) {
                const double u = (p.x - c.x) / rx;
                const double v = (p.y - c.y) / ry;
                return u * u + v * v <= 1.0;
            }};
}

// The width must stay below both radii: the ellipse test squares its terms, so a negative inner
// radius would cut a hole just as a positive one does.
Shape ring(Pt c, double rx, double ry, double width) {
    const Shape outer = ellipse(c, rx, ry);
    const Shape inner = ellipse(c, rx - width, ry - width);
    return {outer.min, outer.max, [outer, inner](Pt p) { return outer.inside(p) && !inner.inside(p); }};
}

Shape stroke(Pt a, Pt b, double width) {
    const double r = width / 2;
    return {{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
            {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r},
            [a, b, r](Pt p) { return distanceToSegment(p, a, b) <= r; }};
}

// The round caps of neighbouring strokes overlap and fill the joints. At least two points are
// needed, since unite reads the first part.
Shape polyline(std::span<const Pt> points, double width) {
    std::vector<Shape> parts;
    for (size_t i = 0; i + 1 < points.size(); ++i) parts.push_back(stroke(points[i], points[i + 1], width));
    return unite(std::move(parts));
}

// Unlike a stroke it ends flat, exactly at a and b: a point is split into its distance along the
// axis and across it. The two ends must differ, because the direction is divided by the length.
Shape bar(Pt a, Pt b, double width) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double r = width / 2;
    return {{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
            {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r},
            [a, ux, uy, r, length](Pt p) {
                const double along = (p.x - a.x) * ux + (p.y - a.y) * uy;
                const double across = (p.x - a.x) * -uy + (p.y - a.y) * ux;
                return along >= 0 && along <= length && std::abs(across) <= r;
            }};
}

// A point is inside when it lies on the same side of all three edges; testing both signs lets the
// corners come in either winding order.
Shape triangle(Pt a, Pt b, Pt c) {
    return {{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
            {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})},
            [a, b, c](Pt p) {
                const double s1 = side(p, a, b);
                const double s2 = side(p, b, c);
                const double s3 = side(p, c, a);
                return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
            }};
}

// Only the direction is taken from `from`, which must differ from `point`. From (13.5, 28) to
// (13.5, -0.5) with length 4.5 and half width 2.5, the back corners lie at (16, 4) and (11, 4).
Shape arrowhead(Pt from, Pt point, double length, double halfWidth) {
    const double dx = point.x - from.x;
    const double dy = point.y - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const Pt u{dx / d, dy / d};
    const Pt back{point.x - length * u.x, point.y - length * u.y};
    return triangle(point, {back.x - halfWidth * u.y, back.y + halfWidth * u.x},
                    {back.x + halfWidth * u.y, back.y - halfWidth * u.x});
}

// Measures the signed distance to a rounded rectangle and keeps points within half a unit of it,
// giving a line one unit wide. For spans {0, 5} and r 1.5 the centre is 3 and the straight
// half-length 1; the point (0.5, 3) has qx 1.5 and qy -1, so its distance is 1.5 - 1.5 = 0, on the
// line.
Shape roundedFrame(Span x, Span y, double r) {
    const Pt centre{(x.from + x.to + 1) / 2.0, (y.from + y.to + 1) / 2.0};
    // The centre line runs through the centres of the box's edge pixels.
    const double straightX = (x.to - x.from) / 2.0 - r;
    const double straightY = (y.to - y.from) / 2.0 - r;
    return {{static_cast<double>(x.from), static_cast<double>(y.from)},
            {static_cast<double>(x.to + 1), static_cast<double>(y.to + 1)},
            [centre, straightX, straightY, r](Pt p) {
                const double qx = std::abs(p.x - centre.x) - straightX;
                const double qy = std::abs(p.y - centre.y) - straightY;
                const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
                // The second term counts only where qx and qy are both negative, in the inner
                // core; there it makes the distance more negative towards the centre.
                const double toCentreLine = outside + std::min(std::max(qx, qy), 0.0) - r;
                return std::abs(toCentreLine) <= 0.5;
            }};
}

Shape clipRows(Shape s, double top, double bottom) {
    Shape out = s;
    out.min.y = std::max(s.min.y, top);
    out.max.y = std::min(s.max.y, bottom);
    out.inside = [s, top, bottom](Pt p) { return p.y >= top && p.y < bottom && s.inside(p); };
    return out;
}

// Joins parts into one shape so that fill counts each sample once. Painted separately, two black
// parts that each cover half of a white pixel would leave 64 instead of black. The list must not
// be empty.
Shape unite(std::vector<Shape> parts) {
    Shape out{parts.front().min, parts.front().max, {}};
    for (const Shape& s : parts) {
        out.min = {std::min(out.min.x, s.min.x), std::min(out.min.y, s.min.y)};
        out.max = {std::max(out.max.x, s.max.x), std::max(out.max.y, s.max.y)};
    }
    // The parts are moved into the test only after the loop has read their boxes.
    out.inside = [parts = std::move(parts)](Pt p) {
        return std::any_of(parts.begin(), parts.end(), [p](const Shape& s) { return s.inside(p); });
    };
    return out;
}

// The shift is in the painter's own coordinates, so on a mirrored painter a positive dx moves the
// drawing left on the target.
Painter Painter::shifted(int dx, int dy) const {
    Painter p = *this;
    p.offsetX_ += scaleX_ * dx;
    p.offsetY_ += dy;
    return p;
}

// Maps x to axis2 - x, so axis2 is twice the axis position and pixel column c lands on axis2 - 1 -
// c: with 27, column 0 becomes 26. In a chain such as shifted().mirrored(), the mirroring acts on
// the coordinates first.
Painter Painter::mirrored(int axis2) const {
    Painter p = *this;
    p.offsetX_ += scaleX_ * axis2;
    p.scaleX_ = -scaleX_;
    return p;
}

Painter Painter::crisp() const {
    Painter p = *this;
    p.crisp_ = true;
    return p;
}

void Painter::fill(const Shape& s, Rgb colour) const {
    const int k = scale_;
    double x0 = k * (scaleX_ * s.min.x + offsetX_);
    double x1 = k * (scaleX_ * s.max.x + offsetX_);
    // Mirroring turns the box's left edge into its right one, so the two are put back in order
    // before clipping to the bitmap.
    if (x0 > x1) std::swap(x0, x1);
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int right = std::min(target_->width() - 1, static_cast<int>(std::ceil(x1)));
    const int top = std::max(0, static_cast<int>(std::floor(k * (s.min.y + offsetY_))));
    const int bottom = std::min(target_->height() - 1, static_cast<int>(std::ceil(k * (s.max.y + offsetY_))));
    // A sample's source coordinate is (numerator - offset) / divisor with both
    // terms whole numbers, which is exact at scale 1 and mirrors exactly at any.
    const int perPixel = 2 * kSamples;
    const double divisor = static_cast<double>(perPixel) * k;
    // Sample positions are counted in 32nds of a target pixel, at the odd numbers: pixel 3 at
    // scale 1 is sampled from 97/32 to 127/32. Edges on whole or half pixels therefore never fall
    // on a sample at that scale.
    const long sourceOffsetX = static_cast<long>(perPixel) * k * offsetX_;
    const long sourceOffsetY = static_cast<long>(perPixel) * k * offsetY_;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int coverage = 0;
            for (int j = 0; j < kSamples; ++j) {
                const double sy = static_cast<double>(static_cast<long>(perPixel) * y + 2 * j + 1 - sourceOffsetY) / divisor;
                for (int i = 0; i < kSamples; ++i) {
                    const long nx = static_cast<long>(perPixel) * x + 2 * i + 1 - sourceOffsetX;
                    if (s.inside({scaleX_ * static_cast<double>(nx) / divisor, sy})) ++coverage;
                }
            }
            if (coverage == 0) continue;
            if (crisp_) {
                // A crisp pixel is taken outright from half coverage on, 128 of 256 samples, so no
                // mixed colours arise.
                if (2 * coverage >= kSamples * kSamples) target_->set(x, y, colour);
                continue;
            }
            target_->set(x, y, blend(target_->at(x, y), colour, coverage));
        }
}

// A block of whole pixels covers whole target pixels at any scale and
// placement: they take the colour outright, as a full coverage would give them.
void Painter::block(Span x, Span y, Rgb colour) const {
    const int k = scale_;
    // At scale 3 the single column 13 becomes target columns 39 to 41.
    fine({k * x.from, k * x.to + k - 1}, {k * y.from, k * y.to + k - 1}, colour);
}

// The four sides overlap at the corners, which does no harm because the colour is set and not
// blended.
void Painter::frame(Span x, Span y, int t, Rgb colour) const {
    block(x, {y.from, y.from + t - 1}, colour);
    block(x, {y.to - t + 1, y.to}, colour);
    block({x.from, x.from + t - 1}, y, colour);
    block({x.to - t + 1, x.to}, y, colour);
}

// The spans are already in target pixels, while the painter's offsets are in drawing units and are
// scaled here. Pixels outside the bitmap are dropped one by one.
void Painter::fine(Span x, Span y, Rgb colour) const {
    const int k = scale_;
    for (int fy = y.from; fy <= y.to; ++fy)
        for (int fx = x.from; fx <= x.to; ++fx) {
            // When mirrored, a pixel's right edge becomes its left one, hence the extra - 1: with
            // offset 27 at scale 1, pixel 0 lands on 26.
            const int tx = scaleX_ > 0 ? k * offsetX_ + fx : k * offsetX_ - 1 - fx;
            const int ty = k * offsetY_ + fy;
            if (tx >= 0 && tx < target_->width() && ty >= 0 && ty < target_->height()) target_->set(tx, ty, colour);
        }
}

}  // namespace asset_gen
