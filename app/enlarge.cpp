/*
 * Enlarges by working back from the target: each target pixel divides its coordinates by the scale
 * to find its source, so at scale 3 the columns 6 to 8 copy source column 2.
 */
#include "enlarge.h"

namespace kovarex {

void enlargeArea(const Bitmap& source, const Rect& area, int scale, Bitmap& target) {
    for (int y = area.top * scale; y < area.bottom() * scale; ++y) {
        const Rgb* from = source.row(y / scale);
        Rgb* to = target.row(y);
        for (int x = area.left * scale; x < area.right() * scale; ++x) to[x] = from[x / scale];
    }
}

Bitmap enlarge(const Bitmap& source, int scale) {
    Bitmap out(source.width() * scale, source.height() * scale);
    enlargeArea(source, {0, 0, source.width(), source.height()}, scale, out);
    return out;
}

}  // namespace kovarex
