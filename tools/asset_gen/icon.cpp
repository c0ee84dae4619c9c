// The application icon: an NPN transistor in a yellow circle, its collector and
// emitter leads red and its base lead blue like the current in the animation.
// Up to 32 pixels it is drawn without anti-aliasing so that it keeps to five
// colours (transparent included), everything around the motif fully
// transparent; the larger sizes draw the same shapes scaled and anti-aliased.

#include "icon.h"

#include <algorithm>
#include <functional>

namespace asset_gen {

namespace {

// Coordinates of the 32-pixel grid. A run of whole pixels {a, b} covers a to b + 1.
constexpr double kGrid = 32;

constexpr Pt kCentre{16, 16};
constexpr double kRadius = 13;
constexpr double kRingWidth = 2;

constexpr Span kBaseBarX{11, 13};
constexpr Span kBaseBarY{9, 22};
constexpr Span kBaseLeadX{0, 10};
constexpr Span kBaseLeadY{15, 16};

constexpr double kStrokeWidth = 2;
constexpr Pt kCollectorFrom{14, 12.5};
constexpr Pt kCollectorTo{21, 7};
constexpr Span kCollectorLeadX{20, 21};
constexpr Span kCollectorLeadY{0, 7};
constexpr Pt kEmitterFrom{14, 19.5};
constexpr Pt kEmitterTo{21, 25};
constexpr Span kEmitterLeadX{20, 21};
constexpr Span kEmitterLeadY{25, 31};
constexpr Pt kArrowPoint{21, 25};
constexpr double kArrowLength = 5;
constexpr double kArrowHalfWidth = 3;

using Fill = std::function<void(const Shape&, Rgb)>;

// Fills the shapes of the motif, back to front, at `scale` times the grid's
// coordinates.
void paintMotif(const Fill& fill, double scale) {
    const auto at = [scale](Pt q) { return Pt{q.x * scale, q.y * scale}; };
    const auto rectangle = [scale](Span x, Span y) {
        const Pt min{x.from * scale, y.from * scale};
        const Pt max{(x.to + 1) * scale, (y.to + 1) * scale};
        return Shape{min, max, [min, max](Pt q) { return q.x >= min.x && q.x < max.x && q.y >= min.y && q.y < max.y; }};
    };
    fill(ellipse(at(kCentre), kRadius * scale, kRadius * scale), palette::lightYellow);
    fill(ring(at(kCentre), kRadius * scale, kRadius * scale, kRingWidth * scale), palette::black);
    fill(rectangle(kBaseLeadX, kBaseLeadY), palette::blue);
    fill(rectangle(kBaseBarX, kBaseBarY), palette::black);
    fill(stroke(at(kCollectorFrom), at(kCollectorTo), kStrokeWidth * scale), palette::red);
    fill(rectangle(kCollectorLeadX, kCollectorLeadY), palette::red);
    fill(stroke(at(kEmitterFrom), at(kEmitterTo), kStrokeWidth * scale), palette::red);
    fill(rectangle(kEmitterLeadX, kEmitterLeadY), palette::red);
    fill(arrowhead(at(kEmitterFrom), at(kArrowPoint), kArrowLength * scale, kArrowHalfWidth * scale), palette::red);
}

// Marks what the motif has not painted; it becomes transparent.
constexpr Rgb kUnpainted{255, 0, 255};

// Below 32 pixels, edges of the grid fall on the middle of a pixel, where a
// crisp fill would paint both neighbours and double a line's width. Moved by a
// little more than the sampling step, each such edge takes the pixel after it.
constexpr double kOffMiddle = 1.0 / 16;

Shape movedBy(const Shape& s, double d) {
    return {{s.min.x + d, s.min.y + d}, {s.max.x + d, s.max.y + d}, [inside = s.inside, d](Pt q) {
                return inside({q.x - d, q.y - d});
            }};
}

Icon drawCrisp(int size) {
    Icon icon{Bitmap(size, size, kUnpainted), {}};
    const Painter crisp = Painter(icon.picture).crisp();
    const double offset = size == kWindowIconSize ? 0 : kOffMiddle;
    paintMotif([&](const Shape& s, Rgb colour) { crisp.fill(movedBy(s, offset), colour); }, size / kGrid);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool painted = !(icon.picture.at(x, y) == kUnpainted);
            icon.alpha.push_back(painted ? 255 : 0);
            if (!painted) icon.picture.set(x, y, palette::white);
        }
    return icon;
}

// Painting over black gives the colours multiplied by their coverage, and
// painting white over black in the same shapes gives the coverage itself: the
// alpha. Dividing the one by the other leaves the colours.
Icon drawAntiAliased(int size) {
    Bitmap premultiplied(size, size, palette::black);
    Bitmap coverage(size, size, palette::black);
    const Painter colours(premultiplied);
    const Painter alphas(coverage);
    paintMotif(
        [&](const Shape& s, Rgb colour) {
            colours.fill(s, colour);
            alphas.fill(s, palette::white);
        },
        size / kGrid);

    Icon icon{Bitmap(size, size, palette::white), {}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int alpha = coverage.at(x, y).r;
            icon.alpha.push_back(static_cast<std::uint8_t>(alpha));
            if (alpha == 0) continue;
            const Rgb p = premultiplied.at(x, y);
            const auto unmultiply = [alpha](int channel) {
                return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
            };
            icon.picture.set(x, y, {unmultiply(p.r), unmultiply(p.g), unmultiply(p.b)});
        }
    return icon;
}

}  // namespace

Icon drawIcon(int size) { return size <= kWindowIconSize ? drawCrisp(size) : drawAntiAliased(size); }

std::string iconFile(int size) {
    return size == kWindowIconSize ? "icon.png" : "icons/icon_" + std::to_string(size) + ".png";
}

}  // namespace asset_gen
