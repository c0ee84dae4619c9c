// The patch pictures: a solid black bar that repeats a stretch of T2's base
// wire, and a solid white block below the crossing.

#include "drawings.h"

namespace asset_gen {

void drawPatchBlack(const Painter& p) { p.block({0, p.width() - 1}, {0, p.height() - 1}); }

void drawPatchWhite(const Painter& p) { p.block({0, p.width() - 1}, {0, p.height() - 1}, palette::white); }

}  // namespace asset_gen
