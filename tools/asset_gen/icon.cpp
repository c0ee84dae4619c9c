// The application icon: an NPN transistor in a yellow circle, its collector and
// emitter leads red and its base lead blue like the current in the animation.
// Drawn without anti-aliasing so that it keeps to five colours (transparent
// included); everything around the motif is fully transparent.

#include "drawings.h"

namespace asset_gen {

namespace {

// Marks what the motif has not painted; it becomes transparent.
constexpr Rgb kUnpainted{255, 0, 255};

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

}  // namespace

Icon drawIcon() {
    Icon icon{Bitmap(kIconSize, kIconSize, kUnpainted), {}};
    const Painter p = Painter(icon.picture).crisp();
    p.fill(ellipse(kCentre, kRadius, kRadius), palette::lightYellow);
    p.fill(ring(kCentre, kRadius, kRadius, kRingWidth));
    p.block(kBaseLeadX, kBaseLeadY, palette::blue);
    p.block(kBaseBarX, kBaseBarY);
    p.fill(stroke(kCollectorFrom, kCollectorTo, kStrokeWidth), palette::red);
    p.block(kCollectorLeadX, kCollectorLeadY, palette::red);
    p.fill(stroke(kEmitterFrom, kEmitterTo, kStrokeWidth), palette::red);
    p.block(kEmitterLeadX, kEmitterLeadY, palette::red);
    p.fill(arrowhead(kEmitterFrom, kArrowPoint, kArrowLength, kArrowHalfWidth), palette::red);

    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const bool painted = !(icon.picture.at(x, y) == kUnpainted);
            icon.alpha.push_back(painted ? 255 : 0);
            if (!painted) icon.picture.set(x, y, palette::white);
        }
    return icon;
}

}  // namespace asset_gen
