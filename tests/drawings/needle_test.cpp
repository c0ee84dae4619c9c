// The voltmeter needles: five bitmaps, red on white, each with its foot near
// the bottom of the meter and its tip where the scale position puts it, at
// every scale. The right meter shows the same needles.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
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

// Probes look at the middle pixel of their layout pixel's k x k block: the
// needles' edges are placed afresh at each scale, one pixel at a time.
class NeedleBitmap : public ::testing::TestWithParam<std::tuple<Needle, int>> {
protected:
    const Needle& n_ = std::get<0>(GetParam());
    const int k_ = std::get<1>(GetParam());
    const Bitmap& b_ = bitmapOf(n_.art, k_);
};

TEST_P(NeedleBitmap, IsRedOnWhiteFromFootToTip) {
    ASSERT_EQ(b_.width(), 27 * k_);
    ASSERT_EQ(b_.height(), 29 * k_);
    int red = 0;
    for (int y = 0; y < b_.height(); ++y)
        for (int x = 0; x < b_.width(); ++x) {
            const Rgb c = b_.at(x, y);
            // Above 1x the needles also carry a piece of their meter's ring.
            const bool ringInk = k_ > 1 && c.r == c.g && c.g == c.b;
            ASSERT_TRUE(c == palette::red || c == palette::white || ringInk) << x << ", " << y;
            red += c == palette::red ? 1 : 0;
        }
    for (Point p : n_.foot) {
        const Point m = middleAt(p, k_);
        EXPECT_EQ(b_.at(m.x, m.y), palette::red) << "foot " << p.x << ", " << p.y;
    }
    for (Point p : n_.tip) {
        const Point m = middleAt(p, k_);
        EXPECT_EQ(b_.at(m.x, m.y), palette::red) << "tip " << p.x << ", " << p.y;
    }
    EXPECT_GE(red, 29 * k_ * k_) << "a needle reaches from foot to tip";
}

// The needle is a connected stroke: every row between its tip and its foot
// holds red.
TEST_P(NeedleBitmap, LeavesNoGapBetweenFootAndTip) {
    for (int y = n_.tip.front().y * k_; y < (n_.foot.front().y + 1) * k_; ++y) {
        bool any = false;
        for (int x = 0; x < b_.width(); ++x) any = any || b_.at(x, y) == palette::red;
        EXPECT_TRUE(any) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, NeedleBitmap,
                         ::testing::Combine(::testing::ValuesIn(kNeedles), ::testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    scaleName(std::get<1>(info.param));
                         });

class Needles : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
};

// Leaning right is the mirror image of leaning left, so that both meters read
// alike (the needle itself: the pieces of ring above 1x are not symmetric).
TEST_P(Needles, LeaningRightMirrorsLeaningLeft) {
    const std::pair<Art, Art> pairs[] = {{Art::NeedleAtZero, Art::NeedleAtUcc}, {Art::NeedleLow, Art::NeedleHigh},
                                         {Art::NeedleMid, Art::NeedleMid}};
    for (auto [left, right] : pairs) {
        const Bitmap& l = bitmapOf(left, k_);
        const Bitmap& r = bitmapOf(right, k_);
        for (int y = 0; y < l.height(); ++y)
            for (int x = 0; x < l.width(); ++x)
                ASSERT_EQ(r.at(x, y) == palette::red, l.at(l.width() - 1 - x, y) == palette::red) << x << ", " << y;
    }
}

// The right meter's needles are the shared ones at 1x. Above 1x they hold the
// same red needle, with the right ring's arc instead of the left one's.
TEST_P(Needles, TheRightMeterShowsTheSameNeedles) {
    const std::pair<Art, Art> pairs[] = {{Art::NeedleAtZero, Art::RightNeedleAtZero},
                                         {Art::NeedleLow, Art::RightNeedleLow},
                                         {Art::NeedleMid, Art::RightNeedleMid},
                                         {Art::NeedleHigh, Art::RightNeedleHigh},
                                         {Art::NeedleAtUcc, Art::RightNeedleAtUcc}};
    for (auto [shared, right] : pairs) {
        const Bitmap& s = bitmapOf(shared, k_);
        const Bitmap& r = bitmapOf(right, k_);
        ASSERT_EQ(r.width(), s.width());
        ASSERT_EQ(r.height(), s.height());
        if (k_ == 1) {
            EXPECT_EQ(r, s);
            continue;
        }
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                ASSERT_EQ(r.at(x, y) == palette::red, s.at(x, y) == palette::red) << x << ", " << y;
    }
}

// At start both meters stand at mid-scale: upright from 149, 196 up to 149, 168
// and from 553, 196 up to 553, 168.
TEST_P(Needles, StandUprightOnBothMetersAtStart) {
    const Bitmap scene = sceneWith({}, {}, k_);
    auto red = [](Rgb c) { return c == palette::red; };
    auto white = [](Rgb c) { return c == palette::white; };
    EXPECT_TRUE(allPixels(scene, at({149, 149, 168, 196}, k_), red)) << "left meter";
    EXPECT_TRUE(allPixels(scene, at({553, 553, 168, 196}, k_), red)) << "right meter";
    EXPECT_TRUE(allPixels(scene, at({149, 149, 197, 197}, k_), white));
    EXPECT_TRUE(allPixels(scene, at({553, 553, 197, 197}, k_), white));
}

// The element is two columns narrower than the bitmap: at Ucc the tip is cut off.
TEST_P(Needles, TheTipAtUccIsCutByTheElement) {
    const Bitmap with = sceneWith({ElementId::Image68}, {ElementId::Image66}, k_);
    const Bitmap& needle = bitmapOf(Art::NeedleAtUcc, k_);
    const Rect r = scaled(definitionOf(ElementId::Image68).bounds, k_);
    const Point inside = middleAt({24, 5}, k_);
    const Point cut = middleAt({25, 5}, k_);
    EXPECT_EQ(with.at(r.left + inside.x, r.top + inside.y), needle.at(inside.x, inside.y));
    EXPECT_EQ(needle.at(cut.x, cut.y), palette::red);
    EXPECT_NE(with.at(r.left + cut.x, r.top + cut.y), palette::red);
}

INSTANTIATE_TEST_SUITE_P(Scales, Needles, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
