// The input networks hang from the base wires: their main wires end in junction
// dots on the wires, and their terminals stand just right of the trigger
// buttons, at every scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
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

// The scene at scale k with just this network among the input drawings.
Bitmap sceneWithNetwork(ElementId network, int k) {
    return network == ElementId::Image3 ? sceneWith({}, {}, k) : sceneWith({network}, {ElementId::Image3}, k);
}

class InputNetwork : public ::testing::TestWithParam<std::tuple<Network, int>> {
protected:
    const Network& n_ = std::get<0>(GetParam());
    const int k_ = std::get<1>(GetParam());
    const Bitmap scene_ = sceneWithNetwork(n_.picture, k_);
};

TEST_P(InputNetwork, EndsInJunctionDotsOnTheBaseWires) {
    const Bitmap bare = sceneWith({}, {ElementId::Image3}, k_);
    auto white = [](Rgb c) { return c == palette::white; };
    for (int column : n_.dotColumns) {
        EXPECT_TRUE(allPixels(scene_, at({column - 1, column + 2, 180, 183}, k_), isBlack)) << "dot at " << column;
        // Above the dot the base wire has nothing; the dot is the network's.
        EXPECT_TRUE(allPixels(scene_, at({column, column, 179, 179}, k_), white));
        EXPECT_TRUE(allPixels(bare, at({column, column, 180, 180}, k_), white));
        // The main wire runs down from the dot.
        EXPECT_TRUE(allPixels(scene_, at({column, column + 1, 184, 195}, k_), isBlack)) << "main wire";
    }
}

// A terminal is a small open ring: ink around a white centre, between the
// trigger buttons (right edge at column 266) and the networks' main wires.
TEST_P(InputNetwork, HasItsTerminalsJustRightOfTheButtons) {
    const int k = k_;
    for (const Terminal& t : n_.terminals) {
        const int cx = static_cast<int>(t.centreX);
        const int cy = static_cast<int>(t.centreY);
        const Point middle = middleAt({cx, cy}, k);
        EXPECT_EQ(scene_.at(middle.x, middle.y), palette::white) << "the ring is open at " << cx << ", " << cy;
        int left = 1000 * k;
        int right = -1;
        int top = 1000 * k;
        int bottom = -1;
        const Block around = at({267, cx + 3, cy - 5, cy + 5}, k);
        for (int y = around.y0; y <= around.y1; ++y)
            for (int x = around.x0; x <= around.x1; ++x)
                if (!(scene_.at(x, y) == palette::white)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_NEAR((left + right + 1) / 2.0 / k, t.centreX, 1.0);
        EXPECT_NEAR((top + bottom + 1) / 2.0 / k, t.centreY, 1.0);
        EXPECT_LE(right - left + 1, 7 * k);
        EXPECT_LE(bottom - top + 1, 7 * k);
        EXPECT_GE(left, 267 * k) << "right of the buttons";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, InputNetwork,
                         ::testing::Combine(::testing::ValuesIn(kNetworks), ::testing::ValuesIn(kScales)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    scaleName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kovarex::drawings_test
