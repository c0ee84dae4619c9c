// The voltmeter needles: five positions from the scale end "0" (leaning left)
// to "Ucc" (leaning right), red on white, each ending in a filled arrowhead.
// Both meters use the same five bitmaps. The needles are drawn without
// anti-aliasing so that they stay pure red.

#include <cmath>
#include <string_view>

#include "drawings.h"

namespace asset_gen {

namespace {

// A slanted needle, 2 pixels wide: row y holds the pixels x and x + 1, x moving
// evenly from the foot's left pixel to the tip's.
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
    const int rows = n.footY - n.tipY;
    for (int y = n.tipY; y <= n.footY; ++y) {
        const double t = static_cast<double>(n.footY - y) / rows;
        const int x = static_cast<int>(std::floor(n.footX + t * (n.tipX - n.footX) + 0.5));
        p.block({x, x + 1}, {y, y}, palette::red);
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

// Upright, 1 pixel wide at x 13 from y 28 up to y 0, the arrowhead x 11-15, y 0-3.
constexpr std::string_view kUpright[] = {
    "..#..",
    ".###.",
    ".###.",
    "#####",
};
constexpr int kUprightArrowLeft = 11;
constexpr int kUprightX = 13;
constexpr Span kUprightRows{0, 28};

}  // namespace

void drawNeedleAtZero(Bitmap& b) { drawSlanted(Painter(b), kAtZero); }
void drawNeedleLow(Bitmap& b) { drawSlanted(Painter(b), kLow); }
void drawNeedleHigh(Bitmap& b) { drawSlanted(Painter(b).mirrored(kMirror), kLow); }
void drawNeedleAtUcc(Bitmap& b) { drawSlanted(Painter(b).mirrored(kMirror), kAtZero); }

void drawNeedleMid(Bitmap& b) {
    const Painter p(b);
    p.block({kUprightX, kUprightX}, kUprightRows, palette::red);
    p.pattern(kUprightArrowLeft, kUprightRows.from, kUpright, palette::red);
}

}  // namespace asset_gen
