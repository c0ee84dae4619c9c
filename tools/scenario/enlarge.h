#pragma once

#include "scene/bitmap.h"

namespace kovarex::scenario {

// Each pixel becomes a scale x scale block: pictures for slides stay crisp.
Bitmap enlarge(const Bitmap& source, int scale);

}  // namespace kovarex::scenario
