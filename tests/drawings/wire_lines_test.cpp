// The stripe overlays are placed beside the schematic's wires by fixed window
// coordinates, so the wires must lie on exactly those rows and columns, and the
// row or column just beside each wire, where its overlay runs, must be empty:
// at every scale, on the k x k pixels of each of those layout pixels.

#include <gtest/gtest.h>

#include <string_view>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Probe {
    std::string_view what;
    Block pixels;
};

// 2-pixel wires, window coordinates.
constexpr Probe kWires[] = {
    {"top rail", {191, 589, 23, 24}},
    {"R1 column above R1", {191, 192, 23, 54}},
    {"R1 column below R1", {191, 192, 102, 160}},
    {"T1's emitter lead", {192, 193, 203, 230}},
    {"R4 column above R4", {508, 509, 23, 54}},
    {"R4 column below R4", {508, 509, 102, 160}},
    {"T2's emitter lead", {507, 508, 203, 242}},
    {"collector level, T1 to R2", {190, 235, 126, 127}},
    {"collector level, R2 to the crossing", {283, 321, 126, 127}},
    {"collector level, the crossing to R3", {380, 417, 126, 127}},
    {"collector level, R3 to the output arrow", {465, 595, 126, 127}},
    {"T1's base wire", {208, 328, 181, 182}},
    {"T2's base wire", {373, 492, 181, 182}},
    {"ground rail", {191, 589, 230, 231}},
};

// Where the overlays run: the row below a horizontal wire, the column right of
// a vertical one (split around the junction dots and the networks' wires that
// legitimately touch them).
constexpr Probe kBeside[] = {
    {"below the top rail (Image1)", {195, 505, 25, 25}},
    {"below the top rail, 4 rows (Image7)", {511, 589, 25, 28}},
    {"right of the R1 column (Image12)", {193, 193, 25, 54}},
    {"right of the R1 column (Image19)", {193, 193, 102, 124}},
    {"right of T1's collector lead (Image18)", {193, 193, 129, 160}},
    {"right of T1's emitter lead (Image24)", {194, 194, 203, 228}},
    {"right of the R4 column (Image13)", {510, 510, 26, 54}},
    {"right of the R4 column (Image21)", {510, 510, 102, 124}},
    {"right of T2's collector lead (Image23)", {510, 510, 129, 160}},
    {"right of T2's emitter lead (Image25)", {509, 509, 203, 228}},
    {"below T1's collector node wire (Image39)", {194, 235, 128, 128}},
    {"below the wire from R2 (Image20)", {283, 318, 128, 128}},
    {"below the wire to R3 (Image43)", {384, 417, 128, 128}},
    {"below the wire to T2's collector node (Image2)", {466, 506, 128, 128}},
    {"below T1's base wire (Image35)", {227, 284, 183, 183}},
    {"below T1's base wire (Image35), right of the network", {289, 328, 183, 183}},
    {"below T2's base wire (Image37)", {374, 408, 183, 183}},
    {"below T2's base wire (Image37), right of the network", {413, 479, 183, 183}},
    {"below the ground rail (Image6)", {195, 284, 232, 232}},
    {"below the ground rail (Image6), between the networks", {289, 408, 232, 232}},
    {"below the ground rail (Image6), right of the networks", {413, 505, 232, 232}},
    {"below the ground rail, 4 rows (Image29)", {512, 551, 232, 235}},
    {"below the ground rail, 4 rows (Image29), right of the meter", {555, 589, 232, 235}},
};

class WireLines : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
    const Bitmap scene_ = sceneWith({}, {}, k_);
};

TEST_P(WireLines, EveryWireIsSolidBlackOnItsRowsAndColumns) {
    for (const Probe& w : kWires) ASSERT_TRUE(allPixels(scene_, at(w.pixels, k_), isBlack)) << w.what;
}

TEST_P(WireLines, TheOverlaysRunOverWhiteBesideTheirWires) {
    for (const Probe& b : kBeside)
        ASSERT_TRUE(allPixels(scene_, at(b.pixels, k_), [](Rgb c) { return c == palette::white; })) << b.what;
}

// The 2-pixel wires are exactly 2 pixels (2k at scale k): the row above each
// horizontal wire and the column left of each vertical one are white too, away
// from the junctions.
TEST_P(WireLines, WiresAreTwoPixelsWide) {
    auto white = [&](int x, int y) {
        return allPixels(scene_, at({x, x, y, y}, k_), [](Rgb c) { return c == palette::white; });
    };
    for (int x : {250, 300, 450, 560}) {
        EXPECT_TRUE(white(x, 22)) << "above the top rail at " << x;
        EXPECT_TRUE(white(x, 229)) << "above the ground rail at " << x;
    }
    for (int x : {210, 300, 400, 440, 580}) EXPECT_TRUE(white(x, 125)) << "above collector level at " << x;
    for (int x : {250, 320, 430, 470}) EXPECT_TRUE(white(x, 180)) << "above a base wire at " << x;
    for (int y : {40, 110, 150}) {
        EXPECT_TRUE(white(190, y)) << "left of the R1 column at " << y;
        EXPECT_TRUE(white(507, y)) << "left of the R4 column at " << y;
    }
    for (int y : {210, 220}) {
        EXPECT_TRUE(white(191, y)) << "left of T1's emitter lead at " << y;
        EXPECT_TRUE(white(506, y)) << "left of T2's emitter lead at " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WireLines, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
