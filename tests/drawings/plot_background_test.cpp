// The plots draw their curves in their own coordinates over these backgrounds,
// so the backgrounds' lines must land on the window rows and columns the plots
// are measured against, at every scale.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Background {
    const char* name;
    ElementId picture;
    std::vector<Block> solidLines;  // window coordinates
};

const Background kBackgrounds[] = {
    {"ShaperInput", ElementId::Image30, {{121, 268, 300, 300}, {267, 267, 271, 329}}},
    {"DividerInput", ElementId::Image32, {{127, 269, 328, 328}, {268, 268, 265, 329}}},
    {"Output", ElementId::Image31, {{430, 578, 328, 328}, {577, 577, 265, 328}}},
};

class PlotBackground : public ::testing::TestWithParam<std::tuple<Background, int>> {
protected:
    const Background& b_ = std::get<0>(GetParam());
    const int k_ = std::get<1>(GetParam());
    const Bitmap scene_ = alone(b_.picture, k_);
};

TEST_P(PlotBackground, LinesLandOnTheirWindowRowsAndColumns) {
    for (const Block& line : b_.solidLines) ASSERT_TRUE(allPixels(scene_, at(line, k_), isBlack));
}

// The lines are 1 pixel wide (k at scale k): the rows beside a horizontal line
// and the columns beside a vertical one stay white (probed a quarter along,
// clear of the other line).
TEST_P(PlotBackground, LinesAreOnePixelWide) {
    auto white = [](Rgb c) { return c == palette::white; };
    for (const Block& line : b_.solidLines) {
        const int midX = line.x0 + (line.x1 - line.x0) / 4;
        const int midY = line.y0 + (line.y1 - line.y0) / 4;
        if (line.y0 == line.y1) {
            EXPECT_TRUE(allPixels(scene_, at({midX, midX, line.y0 - 1, line.y0 - 1}, k_), white));
            EXPECT_TRUE(allPixels(scene_, at({midX, midX, line.y0 + 1, line.y0 + 1}, k_), white));
        } else {
            EXPECT_TRUE(allPixels(scene_, at({line.x0 - 1, line.x0 - 1, midY, midY}, k_), white));
            EXPECT_TRUE(allPixels(scene_, at({line.x0 + 1, line.x0 + 1, midY, midY}, k_), white));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plots, PlotBackground,
                         ::testing::Combine(::testing::ValuesIn(kBackgrounds), ::testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    scaleName(std::get<1>(info.param));
                         });

class PlotBackgrounds : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
};

// The output plot's Ucc level: 2-pixel dashes with 1-pixel gaps on row 287,
// from column 435 to a short solid stroke across the vertical line.
TEST_P(PlotBackgrounds, TheUccLevelIsDotted) {
    const Bitmap scene = alone(ElementId::Image31, k_);
    auto white = [](Rgb c) { return c == palette::white; };
    auto pixel = [&](int x) { return at({x, x, 287, 287}, k_); };
    EXPECT_TRUE(allPixels(scene, pixel(434), white));
    for (int x = 435; x <= 575; ++x) {
        const bool dash = (x - 435) % 3 != 2;
        EXPECT_TRUE(dash ? allPixels(scene, pixel(x), isBlack) : allPixels(scene, pixel(x), white)) << "column " << x;
    }
    EXPECT_TRUE(allPixels(scene, at({576, 578, 287, 287}, k_), isBlack));
    EXPECT_TRUE(allPixels(scene, pixel(579), white));
}

// The shaper plot's leftmost 10 columns lie under the control column and are white.
TEST_P(PlotBackgrounds, TheShaperPlotIsWhiteUnderTheControlColumn) {
    const Bitmap& b = bitmapOf(Art::PlotShaperInput, k_);
    EXPECT_TRUE(allPixels(b, at({0, 9, 0, 58}, k_), [](Rgb c) { return c == palette::white; }));
}

INSTANTIATE_TEST_SUITE_P(Scales, PlotBackgrounds, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
