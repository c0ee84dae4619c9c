#pragma once

#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex {

// Each pixel becomes a scale x scale block: pictures for slides stay crisp.
Bitmap enlarge(const Bitmap& source, int scale);

// The same for the pixels of `area` (in `source`'s coordinates) only, written
// into `target`, which is `source` times `scale` in size.
void enlargeArea(const Bitmap& source, const Rect& area, int scale, Bitmap& target);

}  // namespace kovarex
