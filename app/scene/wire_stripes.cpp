/*
 * Paints striped wires straight into the scene, pixel by pixel within the repainted area; pixels
 * between the stripes are left alone, so the picture beneath shows through.
 */
#include "wire_stripes.h"

#include "color.h"

namespace kovarex {

void drawWireStripes(std::span<const WireStripe> stripes, const Rect& area, int k, bool highContrast, Bitmap& scene) {
    const Rgb colour = highContrast ? palette::highContrast::blue : palette::blue;
    const int period = 16 * k;
    const int coloured = 8 * k;
    const int dot = 2 * k;
    for (const WireStripe& s : stripes) {
        const Rect box = scaled(s.box, k);
        const Rect r = intersect(box, area);
        if (r.empty()) continue;
        const bool horizontal = s.axis == StripeAxis::Horizontal;
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) {
                // Counted from the whole box, so the pattern does not depend on where the area
                // cuts it. At k = 2 and shift 12, the pixel 10 in gives 34, then 2 within the
                // period: coloured.
                const int along = (horizontal ? x - box.left : y - box.top) + s.shift * k;
                const int in = along % period;
                if (in >= coloured) continue;
                // Dotted along the wire, as makeStripes dots the high-contrast blue.
                if (highContrast && in / dot % 2 == 1) continue;
                scene.set(x, y, colour);
            }
    }
}

}  // namespace kovarex
