#include <gtest/gtest.h>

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
    const std::vector<Rect> in{{193, 112, 4, 18}, {193, 114, 4, 18}, {193, 114, 4, 16}, {510, 112, 2, 15}, {0, 0, 0, 5}};
    const std::vector<Rect> out = coalesce(in);
    EXPECT_EQ(out, (std::vector<Rect>{{193, 112, 4, 20}, {510, 112, 2, 15}}));
}

TEST(Coalesce, ATickRecompositesFewerPixelsButStillEveryInvalidatedOne) {
    TForm1 f;
    f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    test::tick(f, 20);
    f.processPaints();
    Bitmap incremental = compositeScene(f);
    test::tick(f);
    const std::vector<Rect> raw = f.processPaints();
    const std::vector<Rect> folded = coalesce(raw);
    long rawArea = 0, foldedArea = 0;
    for (const Rect& r : raw) rawArea += r.width * r.height;
    for (const Rect& r : folded) foldedArea += r.width * r.height;
    EXPECT_LT(foldedArea, rawArea);
    EXPECT_LT(foldedArea, kSceneRect.width * kSceneRect.height / 4);
    for (const Rect& r : raw)
        for (int y = r.top; y < r.bottom(); ++y)
            for (int x = r.left; x < r.right(); ++x) ASSERT_TRUE(covered(folded, x, y)) << x << "," << y;
    composite(f, folded, incremental);
    EXPECT_EQ(incremental, compositeScene(f));
}

}  // namespace
}  // namespace kovarex
