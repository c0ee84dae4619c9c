#pragma once

#include "bitmap.h"

namespace kovarex {

enum class StripeAxis { Horizontal, Vertical };

// Solid stripes are whole; dotted ones are cut into 2 pixels of colour and 2
// of white, so that they read apart from solid ones without their colour, at
// any width the wire shows them (the cut runs along the wire, not across).
enum class StripePattern { Solid, Dotted };

// Stripe bitmaps of the wire overlays: along the long axis 8 pixels of colour,
// 8 of white, from the origin on, for at most `stripeCount` coloured stripes;
// 15 pixels across. At scale k every one of these lengths is k times as long.
Bitmap makeStripes(StripeAxis axis, int length, Rgb colour, int stripeCount, int scale = 1,
                   StripePattern pattern = StripePattern::Solid);

}  // namespace kovarex
