// The transistor highlights: the transistor symbol with its circle filled light
// yellow, in a bitmap that is exactly the box of the circle. Drawn by the very
// code that draws the symbols into the schematic, only shifted (and mirrored for
// T2), so that the highlight's strokes land on the schematic's strokes.

#include "drawings.h"
#include "transistor_symbol.h"

namespace asset_gen {

void drawHighlightT1(const Painter& p) {
    drawTransistorSymbol(p.shifted(-kTransistorBoxX.from, -kTransistorBoxY.from), Fill::Highlight);
}

void drawHighlightT2(const Painter& p) {
    const int t2BoxLeft = kSchematicMirror - 1 - kTransistorBoxX.to;
    drawTransistorSymbol(p.shifted(-t2BoxLeft, -kTransistorBoxY.from).mirrored(kSchematicMirror), Fill::Highlight);
}

}  // namespace asset_gen
