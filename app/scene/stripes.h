#pragma once

#include "bitmap.h"

namespace kovarex {

enum class StripeAxis { Horizontal, Vertical };

// Stripe bitmaps of the wire overlays: along the long axis 8 pixels of colour,
// 8 of white, from the origin on, for at most `stripeCount` coloured stripes.
Bitmap makeStripes(StripeAxis axis, int length, Rgb colour, int stripeCount);

}  // namespace kovarex
