#pragma once

#include <QRect>

#include "scene/element_def.h"

class QPainter;

namespace kovarex {

// Draws `width` one-pixel rings inside `rect` the way the old toolkit framed its
// panels: a raised ring is white along the top and left edges and dark grey
// along the bottom and right ones (which also take the top-right and bottom-left
// corner pixels); a lowered ring swaps the two. Returns the rectangle inside the
// rings.
QRect drawBevel(QPainter& painter, QRect rect, Bevel bevel, int width);

}  // namespace kovarex
