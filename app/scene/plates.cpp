/*
 * Draws dashed rules and small text plates into the scene bitmap, touching only the area being
 * repainted. Boxes are worked out in layout pixels and scaled by k just for drawing, so Form can
 * invalidate the same boxes that are painted here.
 */
#include "plates.h"

#include "pixel_font.h"

namespace kovarex {

namespace {

// The pause mark's colours: the text about 15:1 against the plate, the rim
// about 7:1 against the scene.
constexpr Rgb kPlate{0xF0, 0xF0, 0xF0};
constexpr Rgb kRim{0x59, 0x59, 0x59};
constexpr Rgb kInk{0x1A, 0x1A, 0x1A};
constexpr int kRimWidth = 1;
// Narrow at the sides: the left meter's plate fits between two wires.
constexpr int kMarginX = 1;
constexpr int kMarginY = 1;

}  // namespace

Rect plateBox(const Plate& plate) {
    const int inset = kRimWidth + kMarginX;
    return {plate.topLeft.x, plate.topLeft.y, textWidth(plate.text) + 2 * inset,
            kTextHeight + 2 * (kRimWidth + kMarginY)};
}

void drawRules(std::span<const Rule> rules, const Rect& area, int k, Bitmap& scene) {
    for (const Rule& rule : rules) {
        const Rect drawn = intersect(scaled(ruleBox(rule), k), area);
        // Dashes count from the rule's own left end, not the clipped one, so a partial repaint
        // lines up with its surroundings: at k = 2 and left 10, columns 20 to 23 are drawn and 24
        // to 27 skipped.
        for (int y = drawn.top; y < drawn.bottom(); ++y)
            for (int x = drawn.left; x < drawn.right(); ++x)
                if ((x / k - rule.left.x) % 4 < 2) scene.set(x, y, kRim);
    }
}

void drawPlates(std::span<const Plate> plates, const Rect& area, int k, Bitmap& scene) {
    for (const Plate& plate : plates) {
        const Rect box = scaled(plateBox(plate), k);
        const Rect drawn = intersect(box, area);
        if (drawn.empty()) continue;
        const int rim = kRimWidth * k;
        for (int y = drawn.top; y < drawn.bottom(); ++y)
            for (int x = drawn.left; x < drawn.right(); ++x) {
                // Measured from the whole box, since a rim along the clipped edge would cut
                // through the plate.
                const bool onRim = x < box.left + rim || y < box.top + rim || x >= box.right() - rim ||
                                   y >= box.bottom() - rim;
                scene.set(x, y, onRim ? kRim : kPlate);
            }
        // Must follow the fill, because drawText blends the ink into the pixels already there.
        drawText(scene, plate.text, {plate.topLeft.x + kRimWidth + kMarginX, plate.topLeft.y + kRimWidth + kMarginY},
                 kInk, k, drawn);
    }
}

}  // namespace kovarex
