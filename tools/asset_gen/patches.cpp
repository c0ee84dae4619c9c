// The patch pictures: a solid black bar that repeats a stretch of T2's base
// wire, and a solid white block below the crossing.

#include "drawings.h"

namespace asset_gen {

void drawPatchBlack(Bitmap& b) {
    const Painter p(b);
    p.block({0, b.width() - 1}, {0, b.height() - 1});
}

void drawPatchWhite(Bitmap& b) {
    const Painter p(b);
    p.block({0, b.width() - 1}, {0, b.height() - 1}, palette::white);
}

}  // namespace asset_gen
