#include "stripes.h"

namespace kovarex {

Bitmap makeStripes(StripeAxis axis, int length, Rgb colour, int stripeCount) {
    constexpr int kThickness = 15;
    constexpr int kPeriod = 16;
    constexpr int kColoured = 8;
    const bool horizontal = axis == StripeAxis::Horizontal;
    Bitmap b(horizontal ? length : kThickness, horizontal ? kThickness : length);
    for (int i = 0; i < length; ++i) {
        if (i % kPeriod >= kColoured || i / kPeriod >= stripeCount) continue;
        for (int j = 0; j < kThickness; ++j) {
            if (horizontal)
                b.set(i, j, colour);
            else
                b.set(j, i, colour);
        }
    }
    return b;
}

}  // namespace kovarex
