// Showing a transistor highlight over the schematic fills the transistor's
// circle with light yellow and changes nothing else: its strokes must land on
// the schematic's strokes pixel for pixel, and all around the circle it must be
// pure white so that it drops out. All of this at every scale.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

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

class Highlight : public ::testing::TestWithParam<std::tuple<Transistor, int>> {
protected:
    // Where a pixel's centre lies relative to the circle's outer edge: below 1
    // inside, above 1 outside.
    double reach(int x, int y) const {
        const double u = ((x + 0.5) / k_ - t_.centreX) / kRadiusX;
        const double v = ((y + 0.5) / k_ - t_.centreY) / kRadiusY;
        return u * u + v * v;
    }

    const Transistor t_ = std::get<0>(GetParam());
    const int k_ = std::get<1>(GetParam());
    const Bitmap before_ = sceneWith({}, {}, k_);
    const Bitmap after_ = sceneWith({t_.highlight}, {}, k_);
};

TEST_P(Highlight, ChangesNoPixelOutsideTheCircle) {
    for (int y = 0; y < before_.height(); ++y)
        for (int x = 0; x < before_.width(); ++x)
            if (reach(x, y) >= 1) {
                ASSERT_EQ(after_.at(x, y), before_.at(x, y)) << x << ", " << y;
            }
}

TEST_P(Highlight, KeepsEveryBlackStrokeAndAddsNone) {
    int black = 0;
    for (int y = 0; y < before_.height(); ++y)
        for (int x = 0; x < before_.width(); ++x) {
            ASSERT_EQ(isBlack(after_.at(x, y)), isBlack(before_.at(x, y))) << x << ", " << y;
            if (reach(x, y) < 1 && isBlack(after_.at(x, y))) ++black;
        }
    EXPECT_GT(black, 150 * k_ * k_) << "the symbol's strokes are inside the circle";
}

TEST_P(Highlight, FillsTheInsideOfTheCircleWithYellow) {
    int filled = 0;
    for (int y = 0; y < before_.height(); ++y)
        for (int x = 0; x < before_.width(); ++x)
            if (reach(x, y) < 0.8 && before_.at(x, y) == palette::white) {
                ASSERT_EQ(after_.at(x, y), palette::lightYellow) << x << ", " << y;
                ++filled;
            }
    EXPECT_GT(filled, 600 * k_ * k_);
}

INSTANTIATE_TEST_SUITE_P(Transistors, Highlight,
                         ::testing::Combine(::testing::Values(Transistor{"T1", ElementId::Image17, 200.5, 182},
                                                              Transistor{"T2", ElementId::Image22, 500.5, 182}),
                                            ::testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    scaleName(std::get<1>(info.param));
                         });

// T2 is T1's mirror image, and so is its highlight.
class Highlights : public ::testing::TestWithParam<int> {};

TEST_P(Highlights, TheSecondIsTheMirrorImageOfTheFirst) {
    const Bitmap& t1 = bitmapOf(Art::HighlightT1, GetParam());
    const Bitmap& t2 = bitmapOf(Art::HighlightT2, GetParam());
    ASSERT_EQ(t1.width(), t2.width());
    for (int y = 0; y < t1.height(); ++y)
        for (int x = 0; x < t1.width(); ++x) ASSERT_EQ(t2.at(x, y), t1.at(t1.width() - 1 - x, y)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Scales, Highlights, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
