#pragma once

#include "raster.h"

namespace asset_gen {

// T1's symbol, in schematic coordinates: everything that lies in the box of its
// circle (the circle, the base bar, the collector and emitter strokes with the
// arrowhead, and the ends of the three leads). T2 is its mirror image and each
// highlight is the same drawing with the circle filled, so both come from here
// and their strokes fall on exactly the same pixels.
inline constexpr Span kTransistorBoxX{60, 100};
inline constexpr Span kTransistorBoxY{153, 194};

// The schematic's mirror axis between T1 and T2 (x = 230.5, as axis2 = 461):
// pixel x becomes 460 - x.
inline constexpr int kSchematicMirror = 461;

enum class Fill { None, Highlight };

void drawTransistorSymbol(const Painter& p, Fill fill);

}  // namespace asset_gen
