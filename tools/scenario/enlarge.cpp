/*
 * Enlarges a bitmap by whole-number division of target coordinates: at scale 3, target columns 0-2
 * all read source column 0.
 */
#include "enlarge.h"

namespace kovarex::scenario {

Bitmap enlarge(const Bitmap& source, int scale) {
    Bitmap out(source.width() * scale, source.height() * scale);
    for (int y = 0; y < out.height(); ++y) {
        const Rgb* from = source.row(y / scale);
        Rgb* to = out.row(y);
        for (int x = 0; x < out.width(); ++x) to[x] = from[x / scale];
    }
    return out;
}

}  // namespace kovarex::scenario
