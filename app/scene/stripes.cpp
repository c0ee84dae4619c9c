/*
 * Builds a wire's stripe bitmap by walking its long axis and filling whole cross-lines where the
 * pattern has colour.
 */
#include "stripes.h"

namespace kovarex {

Bitmap makeStripes(StripeAxis axis, int length, Rgb colour, int stripeCount, int scale, StripePattern pattern) {
    const int thickness = 15 * scale;
    const int period = 16 * scale;
    const int coloured = 8 * scale;
    const int dot = 2 * scale;
    const int along = length * scale;
    const bool horizontal = axis == StripeAxis::Horizontal;
    Bitmap b(horizontal ? along : thickness, horizontal ? thickness : along);
    for (int i = 0; i < along; ++i) {
        // Skipped lines keep the bitmap's initial fill. At scale 1, length 40 and stripeCount 2
        // colour 0 to 7 and 16 to 23, but not 32 to 39.
        if (i % period >= coloured || i / period >= stripeCount) continue;
        if (pattern == StripePattern::Dotted && (i % period) / dot % 2 == 1) continue;
        for (int j = 0; j < thickness; ++j) {
            if (horizontal)
                b.set(i, j, colour);
            else
                b.set(j, i, colour);
        }
    }
    return b;
}

}  // namespace kovarex
