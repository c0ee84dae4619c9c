// The crossing pictures' dashes repeat every 16 pixels along both axes; the
// animation moves them 2 pixels per tick, so any stray or missing pixel would
// flicker along the slanted wires.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

class CrossingsAtScale : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
    const Bitmap& r2_ = bitmapOf(Art::CrossingR2, k_);
    const Bitmap& r3_ = bitmapOf(Art::CrossingR3, k_);
};

TEST_P(CrossingsAtScale, TheDashesFromR3AreTheMirrorImage) {
    ASSERT_EQ(r3_.width(), 60 * k_);
    ASSERT_EQ(r3_.height(), 60 * k_);
    for (int y = 0; y < r3_.height(); ++y)
        for (int x = 0; x < r3_.width(); ++x) ASSERT_EQ(r3_.at(x, y), r2_.at(r2_.width() - 1 - x, y)) << x << ", " << y;
}

// At every scale the dashes are pure blue, repeat every 16k pixels along both
// axes, lie on the rows of their 1x rows 2 + 16n to 10 + 16n, and are straight
// bands at 45 degrees, 3k pixels across: in each row one run, whose ends move by
// at most one pixel from row to row (an enlarged 1x dash would jump by k).
TEST_P(CrossingsAtScale, TheDashesAreStraightBandsRepeatingEverySixteenPixels) {
    const Bitmap& b = r2_;
    const int k = k_;
    const int period = 16 * k;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            ASSERT_TRUE(b.at(x, y) == palette::blue || b.at(x, y) == palette::white) << x << ", " << y;
            if (x + period < b.width() && y + period < b.height()) {
                ASSERT_EQ(b.at(x, y), b.at(x + period, y + period)) << x << ", " << y;
            }
        }
    for (int n = 0; n < 4; ++n) {
        const Block rows = at({0, 0, 2 + 16 * n, 10 + 16 * n}, k);
        int first = -1;
        int last = -1;
        int widest = 0;
        int previousLeft = 0;
        int previousRight = 0;
        for (int y = rows.y0 - k; y <= rows.y1 + k; ++y) {
            int left = -1;
            int right = -1;
            int count = 0;
            for (int x = 0; x < b.width(); ++x)
                if (b.at(x, y) == palette::blue) {
                    if (left < 0) left = x;
                    right = x;
                    ++count;
                }
            if (count == 0) continue;
            ASSERT_GE(y, rows.y0) << "dash " << n;
            ASSERT_LE(y, rows.y1) << "dash " << n;
            ASSERT_EQ(count, right - left + 1) << "one run in row " << y;
            if (first >= 0 && left > 0) {
                EXPECT_LE(std::abs(left - previousLeft), 1) << "row " << y;
                EXPECT_LE(std::abs(right - previousRight), 1) << "row " << y;
            }
            if (first < 0) first = y;
            last = y;
            widest = std::max(widest, count);
            previousLeft = left;
            previousRight = right;
        }
        EXPECT_LT(first, rows.y0 + k) << "dash " << n << " starts on its first 1x row";
        EXPECT_GT(last, rows.y1 - k) << "dash " << n << " ends on its last 1x row";
        EXPECT_EQ(widest, 3 * k) << "dash " << n;
    }
}

// Like the stripes along the straight wires, the dashes run beside the slanted
// wires: at every step of their march they cover no solid black pixel of a
// slanted wire, yet stay within reach of one. (At the ends of their march they
// reach onto the straight wires, and at the crossing onto the other wire.)
TEST_P(CrossingsAtScale, TheDashesRunBesideTheSlantedWiresAtEveryStep) {
    const int k = k_;
    for (int o = 0; o <= 14; o += 2) {
        TForm1 form;
        const Bitmap before = compositeScene(form, k);
        form[ElementId::Image8].setLeft(320 + o);
        form[ElementId::Image8].setTop(127 + o);
        form[ElementId::Image9].setLeft(338 - o);
        form[ElementId::Image9].setTop(111 + o);
        form[ElementId::Image8].setVisible(true);
        form[ElementId::Image9].setVisible(true);
        const Bitmap after = compositeScene(form, k);
        for (int y = 100 * k; y < 190 * k; ++y)
            for (int x = 310 * k; x < 400 * k; ++x) {
                if (!(after.at(x, y) == palette::blue)) continue;
                const double cx = (x + 0.5) / k;  // layout coordinates of the pixel's centre
                const double cy = (y + 0.5) / k;
                const bool nearTheCrossing = (cx - 351.5) * (cx - 351.5) + (cy - 157.5) * (cy - 157.5) <= 36;
                const bool betweenTheStraightWires = cy >= 128 && cy < 181;
                if (betweenTheStraightWires && !nearTheCrossing) {
                    ASSERT_FALSE(isBlack(before.at(x, y))) << "step " << o << " at " << x << ", " << y;
                }
                bool wireNearby = false;
                for (int dy = -3 * k; dy <= 3 * k; ++dy)
                    for (int dx = -3 * k; dx <= 3 * k; ++dx) wireNearby = wireNearby || isBlack(before.at(x + dx, y + dy));
                ASSERT_TRUE(wireNearby) << "step " << o << " at " << x << ", " << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, CrossingsAtScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
