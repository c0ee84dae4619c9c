// Showing a transistor highlight over the schematic fills the transistor's
// circle with light yellow and changes nothing else: its strokes must land on
// the schematic's strokes pixel for pixel, and all around the circle it must be
// pure white so that it drops out.

#include <gtest/gtest.h>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Transistor {
    const char* name;
    ElementId highlight;
    double centreX;  // the circle's centre, window coordinates
    double centreY;
};

// Circles x 180-220 (T1) and 480-520 (T2), y 161-202.
constexpr double kRadiusX = 20.5;
constexpr double kRadiusY = 21;

class Highlight : public ::testing::TestWithParam<Transistor> {
protected:
    // Where a pixel's centre lies relative to the circle's outer edge: below 1
    // inside, above 1 outside.
    static double reach(const Transistor& t, int x, int y) {
        const double u = (x + 0.5 - t.centreX) / kRadiusX;
        const double v = (y + 0.5 - t.centreY) / kRadiusY;
        return u * u + v * v;
    }
};

TEST_P(Highlight, ChangesNoPixelOutsideTheCircle) {
    const Transistor& t = GetParam();
    const Bitmap before = sceneWith({});
    const Bitmap after = sceneWith({t.highlight});
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (reach(t, x, y) >= 1) {
                ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << ", " << y;
            }
}

TEST_P(Highlight, KeepsEveryBlackStrokeAndAddsNone) {
    const Transistor& t = GetParam();
    const Bitmap before = sceneWith({});
    const Bitmap after = sceneWith({t.highlight});
    int black = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            EXPECT_EQ(isBlack(after.at(x, y)), isBlack(before.at(x, y))) << x << ", " << y;
            if (reach(t, x, y) < 1 && isBlack(after.at(x, y))) ++black;
        }
    EXPECT_GT(black, 150) << "the symbol's strokes are inside the circle";
}

TEST_P(Highlight, FillsTheInsideOfTheCircleWithYellow) {
    const Transistor& t = GetParam();
    const Bitmap before = sceneWith({});
    const Bitmap after = sceneWith({t.highlight});
    int filled = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (reach(t, x, y) < 0.8 && before.at(x, y) == palette::white) {
                ASSERT_EQ(after.at(x, y), palette::lightYellow) << x << ", " << y;
                ++filled;
            }
    EXPECT_GT(filled, 600);
}

INSTANTIATE_TEST_SUITE_P(Transistors, Highlight,
                         ::testing::Values(Transistor{"T1", ElementId::Image17, 200.5, 182},
                                           Transistor{"T2", ElementId::Image22, 500.5, 182}),
                         [](const auto& info) { return std::string(info.param.name); });

// T2 is T1's mirror image, and so is its highlight.
TEST(Highlights, TheSecondIsTheMirrorImageOfTheFirst) {
    const Bitmap& t1 = bitmapOf(Art::HighlightT1);
    const Bitmap& t2 = bitmapOf(Art::HighlightT2);
    ASSERT_EQ(t1.width(), t2.width());
    for (int y = 0; y < t1.height(); ++y)
        for (int x = 0; x < t1.width(); ++x) ASSERT_EQ(t2.at(x, y), t1.at(t1.width() - 1 - x, y)) << x << ", " << y;
}

}  // namespace
}  // namespace kovarex::drawings_test
