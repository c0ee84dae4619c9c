#pragma once

class QPainter;

namespace kovarex {

// Below a device pixel ratio of 1, Qt places and clips a widget at its
// scaled-down place but paints it unscaled (a painter only ever scales up), so
// the widget would paint beside its own area and leave that black. This maps
// the painter onto the scaled-down place; at a ratio of 1 or more it does
// nothing. Every widget that paints itself calls it first.
void fitPainterBelowRatioOne(QPainter& painter);

}  // namespace kovarex
