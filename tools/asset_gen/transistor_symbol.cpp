#include "transistor_symbol.h"

namespace asset_gen {

namespace {

// The circle fills the box x 60-100, y 153-194 exactly.
constexpr Pt kCentre{80.5, 174};
constexpr double kRadiusX = 20.5;
constexpr double kRadiusY = 21;
constexpr double kRingWidth = 1.5;

constexpr Span kBaseBarX{88, 90};
constexpr Span kBaseBarY{162, 185};

// Lead ends inside the box; the schematic's wires continue them outside.
constexpr Span kCollectorLeadX{71, 72};
constexpr Span kCollectorLeadY{153, 157};
constexpr Span kEmitterLeadX{72, 73};
constexpr Span kEmitterLeadY{190, 194};
constexpr Span kBaseLeadX{91, 100};
constexpr Span kBaseLeadY{173, 174};

constexpr double kStrokeWidth = 2;
constexpr Pt kCollectorFrom{72, 157};  // the end of the collector lead
constexpr Pt kCollectorTo{88.5, 171};  // the middle of the bar
constexpr Pt kEmitterFrom{88.5, 176};
constexpr Pt kEmitterTo{73, 190.5};  // the top of the emitter lead

// The arrowhead sits on the emitter stroke, its tip this far along it.
constexpr double kArrowTipAt = 0.88;
constexpr double kArrowLength = 6.5;
constexpr double kArrowHalfWidth = 3.2;

Shape emitterArrowhead() {
    const Pt tip{kEmitterFrom.x + kArrowTipAt * (kEmitterTo.x - kEmitterFrom.x),
                 kEmitterFrom.y + kArrowTipAt * (kEmitterTo.y - kEmitterFrom.y)};
    return arrowhead(kEmitterFrom, tip, kArrowLength, kArrowHalfWidth);
}

}  // namespace

void drawTransistorSymbol(const Painter& p, Fill fill) {
    if (fill == Fill::Highlight)
        p.fill(ellipse(kCentre, kRadiusX - kRingWidth, kRadiusY - kRingWidth), palette::lightYellow);
    p.fill(ring(kCentre, kRadiusX, kRadiusY, kRingWidth));
    p.block(kBaseBarX, kBaseBarY);
    p.block(kBaseLeadX, kBaseLeadY);
    p.block(kCollectorLeadX, kCollectorLeadY);
    p.fill(stroke(kCollectorFrom, kCollectorTo, kStrokeWidth));
    p.fill(stroke(kEmitterFrom, kEmitterTo, kStrokeWidth));
    p.block(kEmitterLeadX, kEmitterLeadY);
    p.fill(emitterArrowhead());
}

}  // namespace asset_gen
