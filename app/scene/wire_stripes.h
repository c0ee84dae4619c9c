#pragma once

#include <span>

#include "bitmap.h"
#include "geometry.h"
#include "stripes.h"

namespace kovarex {

// Stripes drawn over a wire the element table has no stripes for (the input
// networks' wires while a switch plays slowly): the same 8 pixels of colour
// and 8 left out along the wire as the table's stripes, as thick across as
// the box, in the base currents' blue. Drawn by the compositor, so the
// window, the page and every picture show them alike; no element stands for
// them, so the dumps never list them.
struct WireStripe {
    Rect box;  // layout pixels
    StripeAxis axis = StripeAxis::Horizontal;
    // Where the pattern starts along the wire: a layout pixel p of the box
    // (counted from its left or top) is coloured when (p + shift) % 16 < 8.
    int shift = 0;

    bool operator==(const WireStripe&) const = default;
};

// Draws the stripes over the part `area` (device pixels) of the scene at
// scale k; the high-contrast look dots them as it dots the table's blue ones.
void drawWireStripes(std::span<const WireStripe> stripes, const Rect& area, int scale, bool highContrast,
                     Bitmap& scene);

}  // namespace kovarex
