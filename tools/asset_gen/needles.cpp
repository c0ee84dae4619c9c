// The voltmeter needles: five positions from the scale end "0" (leaning left)
// to "Ucc" (leaning right), red on white, each ending in a filled arrowhead.
// Both meters use the same five bitmaps. The needles are drawn without
// anti-aliasing so that they stay pure red.

#include <cmath>

#include "drawings.h"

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

}  // namespace

void drawNeedleAtZero(const Painter& p) { drawSlanted(p, kAtZero); }
void drawNeedleLow(const Painter& p) { drawSlanted(p, kLow); }
void drawNeedleHigh(const Painter& p) { drawSlanted(p.mirrored(kMirror), kLow); }
void drawNeedleAtUcc(const Painter& p) { drawSlanted(p.mirrored(kMirror), kAtZero); }

void drawNeedleMid(const Painter& p) {
    p.block({kUprightX, kUprightX}, kUprightRows, palette::red);
    p.crisp().fill(arrowhead(kUprightArrowFrom, kUprightArrowPoint, kUprightArrowLength, kUprightArrowHalfWidth),
                   palette::red);
}

}  // namespace asset_gen
