// The plots draw their curves in their own coordinates over these backgrounds,
// so the backgrounds' lines must land on the window rows and columns the plots
// are measured against.

#include <gtest/gtest.h>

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

class PlotBackground : public ::testing::TestWithParam<Background> {};

TEST_P(PlotBackground, LinesLandOnTheirWindowRowsAndColumns) {
    const Background& b = GetParam();
    const Bitmap scene = alone(b.picture);
    for (const Block& line : b.solidLines)
        for (int y = line.y0; y <= line.y1; ++y)
            for (int x = line.x0; x <= line.x1; ++x) ASSERT_TRUE(isBlack(scene.at(x, y))) << x << ", " << y;
}

// The lines are 1 pixel wide: the rows beside a horizontal line and the columns
// beside a vertical one stay white (probed a quarter along, clear of the other line).
TEST_P(PlotBackground, LinesAreOnePixelWide) {
    const Background& b = GetParam();
    const Bitmap scene = alone(b.picture);
    for (const Block& line : b.solidLines) {
        const int midX = line.x0 + (line.x1 - line.x0) / 4;
        const int midY = line.y0 + (line.y1 - line.y0) / 4;
        if (line.y0 == line.y1) {
            EXPECT_EQ(scene.at(midX, line.y0 - 1), palette::white);
            EXPECT_EQ(scene.at(midX, line.y0 + 1), palette::white);
        } else {
            EXPECT_EQ(scene.at(line.x0 - 1, midY), palette::white);
            EXPECT_EQ(scene.at(line.x0 + 1, midY), palette::white);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plots, PlotBackground, ::testing::ValuesIn(kBackgrounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The output plot's Ucc level: 2-pixel dashes with 1-pixel gaps on row 287,
// from column 435 to a short solid stroke across the vertical line.
TEST(PlotBackgrounds, TheUccLevelIsDotted) {
    const Bitmap scene = alone(ElementId::Image31);
    EXPECT_EQ(scene.at(434, 287), palette::white);
    for (int x = 435; x <= 575; ++x) {
        const bool dash = (x - 435) % 3 != 2;
        EXPECT_EQ(isBlack(scene.at(x, 287)), dash) << "column " << x;
    }
    for (int x = 576; x <= 578; ++x) EXPECT_TRUE(isBlack(scene.at(x, 287))) << "column " << x;
    EXPECT_EQ(scene.at(579, 287), palette::white);
}

// The shaper plot's leftmost 10 columns lie under the control column and are white.
TEST(PlotBackgrounds, TheShaperPlotIsWhiteUnderTheControlColumn) {
    const Bitmap& b = bitmapOf(Art::PlotShaperInput);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(b.at(x, y), palette::white) << x << ", " << y;
}

}  // namespace
}  // namespace kovarex::drawings_test
