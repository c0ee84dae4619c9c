#include "voltmeter_dial.h"

#include <cmath>

#include "stroke_font.h"

namespace asset_gen {

namespace {

// The scale ends: short strokes across the circle, 45 degrees above the
// horizontal through the centre. They start just inside the circle's stroke:
// any further in and the needles' white rectangles, which stand inside the
// circle, would cut them off.
constexpr double kMarkInner = 19.4;
constexpr double kMarkOuter = 23.5;  // clear of the labels above
constexpr double kMarkWidth = 1.4;

Shape scaleMark(int towardsX) {
    const double k = std::sqrt(0.5);
    const Pt from{kDialCentre.x + towardsX * k * kMarkInner, kDialCentre.y - k * kMarkInner};
    const Pt to{kDialCentre.x + towardsX * k * kMarkOuter, kDialCentre.y - k * kMarkOuter};
    return stroke(from, to, kMarkWidth);
}

constexpr int kZeroLeft = 6;
constexpr int kZeroTop = 148;
constexpr Label kUccLabel{44, 148, "", "U", "cc"};  // a little clear of the scale end

}  // namespace

void drawVoltmeterRing(const Painter& p) { p.fill(ring(kDialCentre, kDialRadius, kDialRadius, kDialRingWidth)); }

void drawVoltmeterDial(const Painter& p) {
    drawVoltmeterRing(p);
    p.fill(scaleMark(-1));
    p.fill(scaleMark(+1));
    const TextStyle& digits = kSmallLabel.capital;
    drawText(p, {kZeroLeft, kZeroTop + 10 * digits.scale + digits.pen / 2}, "0", {digits.scale, digits.pen, 0});
    drawLabel(p, kUccLabel, kSmallLabel);
}

}  // namespace asset_gen
