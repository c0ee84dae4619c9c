// The voltmeter needles: five bitmaps shared by both meters, red on white, each
// with its foot near the bottom of the meter and its tip where the scale
// position puts it.

#include <gtest/gtest.h>

#include <vector>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Needle {
    const char* name;
    Art art;
    std::vector<Point> foot;
    std::vector<Point> tip;
};

const Needle kNeedles[] = {
    {"AtZero", Art::NeedleAtZero, {{21, 27}, {22, 27}}, {{0, 5}, {1, 5}}},
    {"Low", Art::NeedleLow, {{18, 28}, {19, 28}}, {{6, 2}}},
    {"Mid", Art::NeedleMid, {{13, 28}}, {{13, 0}, {11, 3}, {15, 3}}},
    {"High", Art::NeedleHigh, {{7, 28}, {8, 28}}, {{20, 2}}},
    {"AtUcc", Art::NeedleAtUcc, {{4, 27}, {5, 27}}, {{25, 5}, {26, 5}}},
};

class NeedleBitmap : public ::testing::TestWithParam<Needle> {};

TEST_P(NeedleBitmap, IsRedOnWhiteFromFootToTip) {
    const Needle& n = GetParam();
    const Bitmap& b = bitmapOf(n.art);
    ASSERT_EQ(b.width(), 27);
    ASSERT_EQ(b.height(), 29);
    int red = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const Rgb c = b.at(x, y);
            ASSERT_TRUE(c == palette::red || c == palette::white) << x << ", " << y;
            red += c == palette::red ? 1 : 0;
        }
    for (Point p : n.foot) EXPECT_EQ(b.at(p.x, p.y), palette::red) << "foot " << p.x << ", " << p.y;
    for (Point p : n.tip) EXPECT_EQ(b.at(p.x, p.y), palette::red) << "tip " << p.x << ", " << p.y;
    EXPECT_GE(red, 29) << "a needle reaches from foot to tip";
}

// The needle is a connected stroke: every row between its tip and its foot
// holds red.
TEST_P(NeedleBitmap, LeavesNoGapBetweenFootAndTip) {
    const Needle& n = GetParam();
    const Bitmap& b = bitmapOf(n.art);
    for (int y = n.tip.front().y; y <= n.foot.front().y; ++y) {
        bool any = false;
        for (int x = 0; x < b.width(); ++x) any = any || b.at(x, y) == palette::red;
        EXPECT_TRUE(any) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, NeedleBitmap, ::testing::ValuesIn(kNeedles),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaning right is the mirror image of leaning left, so that both meters read
// alike.
TEST(Needles, LeaningRightMirrorsLeaningLeft) {
    const std::pair<Art, Art> pairs[] = {{Art::NeedleAtZero, Art::NeedleAtUcc}, {Art::NeedleLow, Art::NeedleHigh},
                                         {Art::NeedleMid, Art::NeedleMid}};
    for (auto [left, right] : pairs) {
        const Bitmap& l = bitmapOf(left);
        const Bitmap& r = bitmapOf(right);
        for (int y = 0; y < l.height(); ++y)
            for (int x = 0; x < l.width(); ++x) ASSERT_EQ(r.at(x, y), l.at(26 - x, y)) << x << ", " << y;
    }
}

// At start both meters stand at mid-scale: upright from 149, 196 up to 149, 168
// and from 553, 196 up to 553, 168.
TEST(Needles, StandUprightOnBothMetersAtStart) {
    const Bitmap scene = sceneWith({});
    for (int y = 168; y <= 196; ++y) {
        EXPECT_EQ(scene.at(149, y), palette::red) << "left meter, row " << y;
        EXPECT_EQ(scene.at(553, y), palette::red) << "right meter, row " << y;
    }
    EXPECT_EQ(scene.at(149, 197), palette::white);
    EXPECT_EQ(scene.at(553, 197), palette::white);
}

// The element is two columns narrower than the bitmap: at Ucc the tip is cut off.
TEST(Needles, TheTipAtUccIsCutByTheElement) {
    const Bitmap with = sceneWith({ElementId::Image68}, {ElementId::Image66});
    const Rect r = definitionOf(ElementId::Image68).bounds;
    EXPECT_EQ(with.at(r.left + 24, r.top + 5), bitmapOf(Art::NeedleAtUcc).at(24, 5));
    EXPECT_EQ(bitmapOf(Art::NeedleAtUcc).at(25, 5), palette::red);
    EXPECT_NE(with.at(r.left + 25, r.top + 5), palette::red);
}

}  // namespace
}  // namespace kovarex::drawings_test
