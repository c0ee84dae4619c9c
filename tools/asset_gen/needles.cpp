// The voltmeter needles: five positions from the scale end "0" (leaning left)
// to "Ucc" (leaning right), red on white, each ending in a filled arrowhead.
// At 1x both meters use the same five bitmaps; at 2x and 3x each meter has its
// own, which carry the arc of its ring as well. The needles are drawn without
// anti-aliasing so that they stay pure red.

#include <cmath>

#include "drawings.h"
#include "scene/element_table.h"
#include "voltmeter_dial.h"

namespace asset_gen {

namespace {

// A slanted needle, 2 pixels wide: row y holds the pixels x and x + 1, x moving
// evenly from the foot's left pixel to the tip's. At scale k each of the k times
// as many rows holds 2k pixels, placed by the same line, so the needle's edge
// steps by single pixels.
struct SlantedNeedle {
    int footX;
    int footY;
    int tipX;
    int tipY;
};

constexpr SlantedNeedle kAtZero{21, 27, 0, 5};  // 45 degrees to the left
constexpr SlantedNeedle kLow{18, 28, 6, 2};     // about 25 degrees to the left

// The leaning-right positions are the mirror images (x becomes 26 - x).
constexpr int kMirror = 27;

constexpr double kArrowAhead = 1.5;  // how far the arrowhead's point lies beyond the needle's tip
constexpr double kArrowLength = 5;
constexpr double kArrowHalfWidth = 2.5;

void drawSlanted(const Painter& p, const SlantedNeedle& n) {
    const int k = p.scale();
    const int rows = n.footY - n.tipY;
    for (int y = k * n.tipY; y < k * (n.footY + 1); ++y) {
        const double row = (y + 0.5) / k - 0.5;  // in rows of the 1x needle
        const double t = (n.footY - row) / rows;
        const int x = static_cast<int>(std::floor(k * (n.footX + t * (n.tipX - n.footX)) + 0.5));
        p.fine({x, x + 2 * k - 1}, {y, y}, palette::red);
    }
    // The arrowhead points along the needle, a little beyond the middle of its tip.
    const Pt foot{n.footX + 1.0, n.footY + 0.5};
    const Pt tip{n.tipX + 1.0, n.tipY + 0.5};
    const double dx = tip.x - foot.x;
    const double dy = tip.y - foot.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const Pt point{tip.x + kArrowAhead * dx / length, tip.y + kArrowAhead * dy / length};
    p.crisp().fill(arrowhead(foot, point, kArrowLength, kArrowHalfWidth), palette::red);
}

// Upright, 1 pixel wide at x 13 from y 28 up to y 0, the arrowhead x 11-15, y 0-3:
// rows of 1, 3, 3 and 5 pixels at 1x.
constexpr int kUprightX = 13;
constexpr Span kUprightRows{0, 28};
constexpr Pt kUprightArrowPoint{13.5, -0.5};
constexpr Pt kUprightArrowFrom{13.5, 28};
constexpr double kUprightArrowLength = 4.5;
constexpr double kUprightArrowHalfWidth = 2.5;

void drawUpright(const Painter& p) {
    p.block({kUprightX, kUprightX}, kUprightRows, palette::red);
    p.crisp().fill(arrowhead(kUprightArrowFrom, kUprightArrowPoint, kUprightArrowLength, kUprightArrowHalfWidth),
                   palette::red);
}

// The needles' white rectangles stand inside the circles, but their bottom
// corners reach onto the rings' inner edges: on the right meter, whose circle
// lies a pixel higher, onto the stroke itself. Above 1x every needle carries the
// part of its meter's ring that its rectangle covers, drawn as the schematic
// draws it, so the ring stays whole. At 1x the needles stay plain, and the
// rectangles keep the few pixels of the rings they have always covered.
struct Meter {
    kovarex::ElementId needle;  // any of the meter's needles: all stand at one place
    Shift dial;                 // the meter's dial in the schematic
};

constexpr Meter kLeftMeter{kovarex::ElementId::Image66, {0, 0}};
constexpr Meter kRightMeter{kovarex::ElementId::Image71, kRightDialShift};

void drawRingBeneath(const Painter& p, const Meter& m) {
    if (p.scale() == 1) return;
    const kovarex::Rect schematic = kovarex::definitionOf(kovarex::ElementId::Image4).bounds;
    const kovarex::Rect needle = kovarex::definitionOf(m.needle).bounds;
    drawVoltmeterRing(p.shifted(schematic.left - needle.left + m.dial.dx, schematic.top - needle.top + m.dial.dy));
}

void atZero(const Painter& p) { drawSlanted(p, kAtZero); }
void low(const Painter& p) { drawSlanted(p, kLow); }
void high(const Painter& p) { drawSlanted(p.mirrored(kMirror), kLow); }
void atUcc(const Painter& p) { drawSlanted(p.mirrored(kMirror), kAtZero); }

void onMeter(const Painter& p, const Meter& m, void (*needle)(const Painter&)) {
    drawRingBeneath(p, m);
    needle(p);
}

}  // namespace

void drawNeedleAtZero(const Painter& p) { onMeter(p, kLeftMeter, atZero); }
void drawNeedleLow(const Painter& p) { onMeter(p, kLeftMeter, low); }
void drawNeedleMid(const Painter& p) { onMeter(p, kLeftMeter, drawUpright); }
void drawNeedleHigh(const Painter& p) { onMeter(p, kLeftMeter, high); }
void drawNeedleAtUcc(const Painter& p) { onMeter(p, kLeftMeter, atUcc); }

void drawRightNeedleAtZero(const Painter& p) { onMeter(p, kRightMeter, atZero); }
void drawRightNeedleLow(const Painter& p) { onMeter(p, kRightMeter, low); }
void drawRightNeedleMid(const Painter& p) { onMeter(p, kRightMeter, drawUpright); }
void drawRightNeedleHigh(const Painter& p) { onMeter(p, kRightMeter, high); }
void drawRightNeedleAtUcc(const Painter& p) { onMeter(p, kRightMeter, atUcc); }

}  // namespace asset_gen
