// The input networks hang from the base wires: their main wires end in junction
// dots on the wires, and their terminals stand just right of the trigger
// buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Terminal {
    double centreX;  // window coordinates, about
    double centreY;
};

struct Network {
    const char* name;
    ElementId picture;
    std::vector<int> dotColumns;  // the left column of each main wire's 2 columns
    std::vector<Terminal> terminals;
};

constexpr int kT1Wire = 286;
constexpr int kT2Wire = 410;

const Network kNetworks[] = {
    {"TwoInputs", ElementId::Image3, {kT1Wire, kT2Wire}, {{277.5, 280.5}, {277.5, 322.5}}},
    {"SingleInput", ElementId::Image27, {kT1Wire}, {{277.5, 300.5}}},
    {"CommonInput", ElementId::Image28, {kT1Wire, kT2Wire}, {{279.5, 300.5}}},
};

// The scene with just this network among the input drawings.
Bitmap sceneWithNetwork(ElementId network) {
    return network == ElementId::Image3 ? sceneWith({}) : sceneWith({network}, {ElementId::Image3});
}

class InputNetwork : public ::testing::TestWithParam<Network> {};

TEST_P(InputNetwork, EndsInJunctionDotsOnTheBaseWires) {
    const Network& n = GetParam();
    const Bitmap scene = sceneWithNetwork(n.picture);
    const Bitmap bare = sceneWith({}, {ElementId::Image3});
    for (int column : n.dotColumns) {
        for (int y = 180; y <= 183; ++y)
            for (int x = column - 1; x <= column + 2; ++x)
                EXPECT_TRUE(isBlack(scene.at(x, y))) << "dot at " << x << ", " << y;
        // Above the dot the base wire has nothing; the dot is the network's.
        EXPECT_EQ(scene.at(column, 179), palette::white);
        EXPECT_EQ(bare.at(column, 180), palette::white);
        // The main wire runs down from the dot.
        for (int y = 184; y <= 195; ++y) EXPECT_TRUE(isBlack(scene.at(column, y))) << "main wire at row " << y;
    }
}

// A terminal is a small open ring: ink around a white centre, between the
// trigger buttons (right edge at column 266) and the networks' main wires.
TEST_P(InputNetwork, HasItsTerminalsJustRightOfTheButtons) {
    const Network& n = GetParam();
    const Bitmap scene = sceneWithNetwork(n.picture);
    for (const Terminal& t : n.terminals) {
        const int cx = static_cast<int>(t.centreX);
        const int cy = static_cast<int>(t.centreY);
        EXPECT_EQ(scene.at(cx, cy), palette::white) << "the ring is open at " << cx << ", " << cy;
        int left = 1000;
        int right = -1;
        int top = 1000;
        int bottom = -1;
        for (int y = cy - 5; y <= cy + 5; ++y)
            for (int x = 267; x <= cx + 3; ++x)
                if (!(scene.at(x, y) == palette::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_NEAR((left + right + 1) / 2.0, t.centreX, 1.0);
        EXPECT_NEAR((top + bottom + 1) / 2.0, t.centreY, 1.0);
        EXPECT_LE(right - left + 1, 7);
        EXPECT_LE(bottom - top + 1, 7);
        EXPECT_GT(left, 266) << "right of the buttons";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, InputNetwork, ::testing::ValuesIn(kNetworks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kovarex::drawings_test
