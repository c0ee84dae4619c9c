// The crossing pictures' dashes repeat every 16 pixels along both axes; the
// animation moves them 2 pixels per tick, so any stray or missing pixel would
// flicker along the slanted wires.

#include <gtest/gtest.h>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

// Dash n of the crossing from R2: row 2 + 16n holds x = 16n, rows 2 + 16n + k
// (k = 1..7) hold x = 16n + k - 2 .. 16n + k, row 10 + 16n holds x = 16n + 6.
bool dashOfR2(int x, int y) {
    for (int n = 0; n < 4; ++n) {
        const int k = y - (2 + 16 * n);
        if (k == 0 && x == 16 * n) return true;
        if (k >= 1 && k <= 7 && x >= 16 * n + k - 2 && x <= 16 * n + k) return true;
        if (k == 8 && x == 16 * n + 6) return true;
    }
    return false;
}

TEST(Crossings, TheDashesFromR2FollowTheirRuleInEveryPixel) {
    const Bitmap& b = bitmapOf(Art::CrossingR2);
    ASSERT_EQ(b.width(), 60);
    ASSERT_EQ(b.height(), 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(b.at(x, y), dashOfR2(x, y) ? palette::blue : palette::white) << x << ", " << y;
}

TEST(Crossings, TheDashesFromR3AreTheMirrorImage) {
    const Bitmap& r2 = bitmapOf(Art::CrossingR2);
    const Bitmap& r3 = bitmapOf(Art::CrossingR3);
    ASSERT_EQ(r3.width(), 60);
    ASSERT_EQ(r3.height(), 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(r3.at(x, y), r2.at(59 - x, y)) << x << ", " << y;
}

// Like the stripes along the straight wires, the dashes run beside the slanted
// wires: at every step of their march they cover no solid black pixel of a
// slanted wire, yet stay within reach of one. (At the ends of their march they
// reach onto the straight wires, and at the crossing onto the other wire.)
TEST(Crossings, TheDashesRunBesideTheSlantedWiresAtEveryStep) {
    for (int o = 0; o <= 14; o += 2) {
        TForm1 form;
        const Bitmap before = compositeScene(form);
        form[ElementId::Image8].setLeft(320 + o);
        form[ElementId::Image8].setTop(127 + o);
        form[ElementId::Image9].setLeft(338 - o);
        form[ElementId::Image9].setTop(111 + o);
        form[ElementId::Image8].setVisible(true);
        form[ElementId::Image9].setVisible(true);
        const Bitmap after = compositeScene(form);
        for (int y = 100; y < 190; ++y)
            for (int x = 310; x < 400; ++x) {
                if (!(after.at(x, y) == palette::blue)) continue;
                const bool nearTheCrossing = (x - 351) * (x - 351) + (y - 157) * (y - 157) <= 36;
                const bool betweenTheStraightWires = y > 127 && y < 181;
                if (betweenTheStraightWires && !nearTheCrossing) {
                    ASSERT_FALSE(isBlack(before.at(x, y))) << "step " << o << " at " << x << ", " << y;
                }
                bool wireNearby = false;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) wireNearby = wireNearby || isBlack(before.at(x + dx, y + dy));
                ASSERT_TRUE(wireNearby) << "step " << o << " at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace kovarex::drawings_test
