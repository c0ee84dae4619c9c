/*
 * Checks two ways of reducing a list of dirty rectangles before painting. coalesce is required to
 * lose no pixel and to save area, and is tried on the real invalidations of one animation tick.
 * bands must cover exactly its input, as disjoint rows ordered from top to bottom and from left to
 * right. Both are measured pixel by pixel against the plain list of rectangles.
 */
#include <gtest/gtest.h>

#include <random>

#include "form_probe.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex {
namespace {

bool covered(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects)
        if (r.contains(x, y)) return true;
    return false;
}

TEST(Coalesce, JoinsOverlappingMovesAndKeepsDistantRectanglesApart) {
    // The first two span Y 112 to 130 and 114 to 132 and join to 112 to 132, height 20; the third
    // lies inside them. The fourth is far to the right and stays alone, and the one of width 0
    // disappears.
    const std::vector<Rect> in{{193, 112, 4, 18}, {193, 114, 4, 18}, {193, 114, 4, 16}, {510, 112, 2, 15}, {0, 0, 0, 5}};
    const std::vector<Rect> out = coalesce(in);
    EXPECT_EQ(out, (std::vector<Rect>{{193, 112, 4, 20}, {510, 112, 2, 15}}));
}

TEST(Coalesce, ATickRecompositesFewerPixelsButStillEveryInvalidatedOne) {
    TForm1 f;
    f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    test::tick(f, 20);
    // Drops the changes so far, and the picture is taken before the next tick, so raw holds a
    // single tick's rectangles and incremental lacks exactly that tick.
    f.takeChanges();
    Bitmap incremental = compositeScene(f);
    test::tick(f);
    const std::vector<Rect> raw = f.takeChanges().dirty;
    const std::vector<Rect> folded = coalesce(raw);
    long rawArea = 0, foldedArea = 0;
    for (const Rect& r : raw) rawArea += r.width * r.height;
    for (const Rect& r : folded) foldedArea += r.width * r.height;
    EXPECT_LT(foldedArea, rawArea);
    EXPECT_LT(foldedArea, kSceneRect.width * kSceneRect.height / 4);
    for (const Rect& r : raw)
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) ASSERT_TRUE(covered(folded, x, y)) << x << "," << y;
    for (const Rect& r : folded) composite(f, r, incremental);
    EXPECT_EQ(incremental, compositeScene(f));
}

struct BandsCase {
    const char* what;
    std::vector<Rect> in;
    std::vector<Rect> out;
};

// Rows are cut where a rectangle begins or ends: the cross is cut at Y 3 and 5. The taller of two
// columns falls into three pieces, because rows stack only when all their columns agree.
TEST(Bands, CutOverlapsIntoRowsJoinTouchingColumnsAndStackEqualRows) {
    const std::vector<BandsCase> cases{
        {"nothing", {}, {}},
        {"empty ones dropped", {{5, 5, 0, 3}, {1, 1, 2, 2}}, {{1, 1, 2, 2}}},
        {"an L", {{0, 0, 4, 2}, {0, 2, 2, 3}}, {{0, 0, 4, 2}, {0, 2, 2, 3}}},
        {"side by side, touching", {{4, 0, 3, 5}, {0, 0, 4, 5}}, {{0, 0, 7, 5}}},
        {"side by side, apart", {{5, 0, 3, 5}, {0, 0, 4, 5}}, {{0, 0, 4, 5}, {5, 0, 3, 5}}},
        {"stacked, same columns", {{0, 3, 4, 2}, {0, 0, 4, 3}}, {{0, 0, 4, 5}}},
        {"a cross", {{3, 0, 2, 8}, {0, 3, 8, 2}}, {{3, 0, 2, 3}, {0, 3, 8, 2}, {3, 5, 2, 3}}},
        {"overlapping, offset",
         {{0, 0, 4, 4}, {2, 2, 4, 4}},
         {{0, 0, 4, 2}, {0, 2, 6, 2}, {2, 4, 4, 2}}},
        {"a gap between equal rows", {{0, 0, 4, 2}, {0, 3, 4, 2}}, {{0, 0, 4, 2}, {0, 3, 4, 2}}},
        {"two columns, one taller", {{0, 0, 2, 6}, {5, 2, 2, 2}}, {{0, 0, 2, 2}, {0, 2, 2, 2}, {5, 2, 2, 2}, {0, 4, 2, 2}}},
    };
    for (const BandsCase& c : cases) EXPECT_EQ(bands(c.in), c.out) << c.what;
}

// Random rectangles as a tick's repaints could be: the bands cover exactly the
// pixels the rectangles cover, in the order and shape a region keeps.
TEST(Bands, CoverExactlyTheRectanglesInRegionOrder) {
    std::mt19937 random(7);
    const auto draw = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 200; ++round) {
        std::vector<Rect> in;
        // Makes 1 to 14 rectangles, some possibly with width or height 0. Right and bottom edges
        // reach 39 + 11 = 50 at most, so the 52 x 52 grid below sees them whole.
        for (int i = draw(14); i >= 0; --i) in.push_back({draw(40), draw(40), draw(12), draw(12)});
        const std::vector<Rect> out = bands(in);
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 52; ++x) {
                int hits = 0;
                // Counts the hits instead of stopping at the first, so that overlapping bands show
                // up as 2.
                for (const Rect& r : out) hits += r.contains(x, y);
                ASSERT_EQ(hits, covered(in, x, y) ? 1 : 0) << "round " << round << " at " << x << "," << y;
            }
        for (size_t i = 0; i < out.size(); ++i) {
            ASSERT_FALSE(out[i].empty());
            if (i == 0) continue;
            const Rect& a = out[i - 1];
            const Rect& b = out[i];
            if (a.top == b.top) {
                EXPECT_EQ(a.height, b.height) << "round " << round;
                EXPECT_LT(a.right(), b.left) << "round " << round << ": touching or unordered in a band";
            } else {
                EXPECT_GE(b.top, a.bottom()) << "round " << round << ": bands overlap";
            }
        }
    }
}

}  // namespace
}  // namespace kovarex
