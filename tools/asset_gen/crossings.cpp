// The blue dashes that show the current on the two slanted wires of the
// crossing. They repeat every 16 pixels along both axes, so that moving the
// picture 2 pixels down and across per tick makes them march along the wire.

#include "drawings.h"

namespace asset_gen {

namespace {

constexpr int kDashCount = 4;
constexpr int kPeriod = 16;
constexpr int kSize = 60;

// Dash n is a band at 45 degrees, 3 pixels wide across a row, cut square at both
// ends: the pixels whose centres (cx, cy) have 1.5 <= cy - cx < 4.5 and
// 32n + 2.5 <= cx + cy < 32n + 17.5. At 1x that is row 2 + 16n holding the single
// pixel x = 16n, the next seven rows three pixels ending at x = 16n + k, and the
// last row the single pixel x = 16n + 6; at scale k the same band is ruled on the
// finer pixels, so its edges step by one pixel, not by k. In whole numbers, with
// the centre at ((x + 0.5) / k, (y + 0.5) / k):
bool onDash(int x, int y, int k) {
    const int across = 2 * (y - x);
    if (across < 3 * k || across >= 9 * k) return false;
    const int along = 2 * (x + y + 1);
    for (int n = 0; n < kDashCount; ++n) {
        const int start = 4 * kPeriod * n;
        if (along >= (start + 5) * k && along < (start + 35) * k) return true;
    }
    return false;
}

void drawDashes(const Painter& p) {
    const int k = p.scale();
    for (int y = 0; y < kSize * k; ++y)
        for (int x = 0; x < kSize * k; ++x)
            if (onDash(x, y, k)) p.fine({x, x}, {y, y}, palette::blue);
}

}  // namespace

void drawCrossingR2(const Painter& p) { drawDashes(p); }

// The same dashes running down to the left: x becomes 59 - x.
void drawCrossingR3(const Painter& p) { drawDashes(p.mirrored(kSize)); }

}  // namespace asset_gen
