// The blue dashes that show the current on the two slanted wires of the
// crossing. They repeat every 16 pixels along both axes, so that moving the
// picture 2 pixels down and across per tick makes them march along the wire.

#include <algorithm>

#include "drawings.h"

namespace asset_gen {

namespace {

constexpr int kDashCount = 4;
constexpr int kPeriod = 16;
constexpr int kFirstRow = 2;

// Dash n, running down to the right: its first row holds the single pixel
// x = 16n, the next seven rows three pixels ending at x = 16n + k, and the last
// row the single pixel x = 16n + 6. Pixels left of the bitmap fall away.
void drawDashes(const Painter& p) {
    for (int n = 0; n < kDashCount; ++n) {
        const int x0 = kPeriod * n;
        const int y0 = kFirstRow + kPeriod * n;
        p.block({x0, x0}, {y0, y0}, palette::blue);
        for (int k = 1; k <= 7; ++k) p.block({std::max(0, x0 + k - 2), x0 + k}, {y0 + k, y0 + k}, palette::blue);
        p.block({x0 + 6, x0 + 6}, {y0 + 8, y0 + 8}, palette::blue);
    }
}

}  // namespace

void drawCrossingR2(Bitmap& b) { drawDashes(Painter(b)); }

// The same dashes running down to the left: x becomes 59 - x.
void drawCrossingR3(Bitmap& b) { drawDashes(Painter(b).mirrored(b.width())); }

}  // namespace asset_gen
