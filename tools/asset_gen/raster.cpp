#include "raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace asset_gen {

namespace {

constexpr int kSamples = 16;  // per axis and pixel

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
        return static_cast<std::uint8_t>((u * (total - coverage) + o * coverage + total / 2) / total);
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

}  // namespace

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

Shape polyline(std::span<const Pt> points, double width) {
    std::vector<Shape> parts;
    for (size_t i = 0; i + 1 < points.size(); ++i) parts.push_back(stroke(points[i], points[i + 1], width));
    return unite(std::move(parts));
}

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

Shape arrowhead(Pt from, Pt point, double length, double halfWidth) {
    const double dx = point.x - from.x;
    const double dy = point.y - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const Pt u{dx / d, dy / d};
    const Pt back{point.x - length * u.x, point.y - length * u.y};
    return triangle(point, {back.x - halfWidth * u.y, back.y + halfWidth * u.x},
                    {back.x + halfWidth * u.y, back.y - halfWidth * u.x});
}

Shape clipRows(Shape s, double top, double bottom) {
    Shape out = s;
    out.min.y = std::max(s.min.y, top);
    out.max.y = std::min(s.max.y, bottom);
    out.inside = [s, top, bottom](Pt p) { return p.y >= top && p.y < bottom && s.inside(p); };
    return out;
}

Shape unite(std::vector<Shape> parts) {
    Shape out{parts.front().min, parts.front().max, {}};
    for (const Shape& s : parts) {
        out.min = {std::min(out.min.x, s.min.x), std::min(out.min.y, s.min.y)};
        out.max = {std::max(out.max.x, s.max.x), std::max(out.max.y, s.max.y)};
    }
    out.inside = [parts = std::move(parts)](Pt p) {
        return std::any_of(parts.begin(), parts.end(), [p](const Shape& s) { return s.inside(p); });
    };
    return out;
}

Painter Painter::shifted(int dx, int dy) const {
    Painter p = *this;
    p.offsetX_ += scaleX_ * dx;
    p.offsetY_ += dy;
    return p;
}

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
    double x0 = scaleX_ * s.min.x + offsetX_;
    double x1 = scaleX_ * s.max.x + offsetX_;
    if (x0 > x1) std::swap(x0, x1);
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int right = std::min(target_->width() - 1, static_cast<int>(std::ceil(x1)));
    const int top = std::max(0, static_cast<int>(std::floor(s.min.y + offsetY_)));
    const int bottom = std::min(target_->height() - 1, static_cast<int>(std::ceil(s.max.y + offsetY_)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int coverage = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    const Pt sample{x + (2 * i + 1) / (2.0 * kSamples), y + (2 * j + 1) / (2.0 * kSamples)};
                    if (s.inside(toSource(sample))) ++coverage;
                }
            if (coverage == 0) continue;
            if (crisp_) {
                if (2 * coverage >= kSamples * kSamples) target_->set(x, y, colour);
                continue;
            }
            target_->set(x, y, blend(target_->at(x, y), colour, coverage));
        }
}

void Painter::block(Span x, Span y, Rgb colour) const { fill(asset_gen::block(x, y), colour); }

void Painter::frame(Span x, Span y, int t, Rgb colour) const {
    block(x, {y.from, y.from + t - 1}, colour);
    block(x, {y.to - t + 1, y.to}, colour);
    block({x.from, x.from + t - 1}, y, colour);
    block({x.to - t + 1, x.to}, y, colour);
}

void Painter::pattern(int left, int top, std::span<const std::string_view> rows, Rgb colour) const {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') {
                const int x = left + static_cast<int>(c);
                const int y = top + static_cast<int>(r);
                block({x, x}, {y, y}, colour);
            }
}

}  // namespace asset_gen
