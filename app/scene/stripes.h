#pragma once

#include "bitmap.h"

namespace kovarex {

enum class StripeAxis { Horizontal, Vertical };

// Stripe bitmaps of the wire overlays: along the long axis 8 pixels of colour,
// 8 of white, from the origin on, for at most `stripeCount` coloured stripes;
// 15 pixels across. At scale k every one of these lengths is k times as long.
Bitmap makeStripes(StripeAxis axis, int length, Rgb colour, int stripeCount, int scale = 1);

}  // namespace kovarex
