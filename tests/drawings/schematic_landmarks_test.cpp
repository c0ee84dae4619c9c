// The schematic's landmarks at their measured places (picture coordinates,
// window minus 120, 8): junction dots, resistor outlines, transistor bars,
// the circles' outer edges, the terminals; at every scale on the k x k pixels of
// each of those picture pixels.

#include <gtest/gtest.h>

#include <string_view>

#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

struct Landmark {
    std::string_view what;
    Block pixels;
};

constexpr Landmark kSolid[] = {
    {"junction dot, R4 column on the top rail", {387, 390, 14, 17}},
    {"junction dot, T1's collector node", {70, 73, 117, 120}},
    {"junction dot, T2's collector node", {387, 390, 117, 120}},
    {"junction dot, right meter on the output wire", {432, 434, 117, 120}},
    {"junction dot, T1's emitter on the ground rail", {71, 74, 221, 224}},
    {"junction dot, T2's emitter on the ground rail", {386, 389, 221, 224}},
    {"junction dot, right meter on the ground rail", {432, 434, 221, 224}},
    {"T1's base bar", {88, 90, 162, 185}},
    {"T2's base bar", {370, 372, 162, 185}},
    {"ground symbol", {380, 395, 235, 237}},
};

constexpr Landmark kResistors[] = {
    {"R1", {64, 79, 47, 93}},
    {"R4", {381, 396, 47, 93}},
    {"R2", {116, 162, 111, 126}},
    {"R3", {298, 344, 111, 126}},
};

// A point on a circle's (or ring's) outer edge, dark, and its white neighbour
// just outside.
struct Edge {
    std::string_view what;
    Point on;
    Point outside;
};

constexpr Edge kEdges[] = {
    {"T1, left", {60, 174}, {59, 174}},      {"T1, top", {80, 153}, {80, 152}},
    {"T1, bottom", {80, 194}, {80, 195}},    {"T2, right", {400, 174}, {401, 174}},
    {"T2, top", {380, 153}, {380, 152}},     {"T2, bottom", {380, 194}, {380, 195}},
    {"left meter, left", {7, 174}, {6, 174}}, {"left meter, right", {48, 174}, {49, 174}},
    {"right meter, left", {412, 173}, {411, 173}}, {"right meter, right", {453, 173}, {454, 173}},
    {"+Ucc terminal, right", {474, 15}, {475, 15}}, {"+Ucc terminal, top", {472, 13}, {472, 12}},
    {"+Ucc terminal, bottom", {472, 18}, {472, 19}}, {"ground terminal, right", {474, 222}, {475, 222}},
    {"ground terminal, top", {472, 220}, {472, 219}}, {"ground terminal, bottom", {472, 225}, {472, 226}},
};

bool dark(Rgb c) { return c.r < 128 && c.g < 128 && c.b < 128; }

class SchematicLandmarks : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
    const Bitmap& schematic_ = bitmapOf(Art::Schematic, k_);
};

TEST_P(SchematicLandmarks, DotsBarsAndTheGroundSymbolAreSolid) {
    for (const Landmark& l : kSolid) ASSERT_TRUE(allPixels(schematic_, at(l.pixels, k_), isBlack)) << l.what;
}

// Each resistor is a 2-pixel outline at its outer edges, white inside.
TEST_P(SchematicLandmarks, ResistorsAreTwoPixelOutlines) {
    for (const Landmark& r : kResistors) {
        const Block& b = r.pixels;
        for (const Block& side : {Block{b.x0, b.x1, b.y0, b.y0 + 1}, Block{b.x0, b.x1, b.y1 - 1, b.y1},
                                  Block{b.x0, b.x0 + 1, b.y0, b.y1}, Block{b.x1 - 1, b.x1, b.y0, b.y1}})
            ASSERT_TRUE(allPixels(schematic_, at(side, k_), isBlack)) << r.what;
        ASSERT_TRUE(allPixels(schematic_, at({b.x0 + 2, b.x1 - 2, b.y0 + 2, b.y1 - 2}, k_),
                              [](Rgb c) { return c == palette::white; }))
            << r.what << " inside";
    }
}

TEST_P(SchematicLandmarks, CirclesAndTerminalsEndAtTheirOuterEdges) {
    for (const Edge& e : kEdges) {
        const Point on = middleAt(e.on, k_);
        EXPECT_TRUE(dark(schematic_.at(on.x, on.y))) << e.what;
        EXPECT_TRUE(allPixels(schematic_, at({e.outside.x, e.outside.x, e.outside.y, e.outside.y}, k_),
                              [](Rgb c) { return c == palette::white; }))
            << e.what;
    }
}

// The drawing is symmetric about x = 230 wherever it describes both halves:
// R1 and R4, R2 and R3, T1 and T2 mirror onto each other (x becomes 460 - x,
// and 461k - 1 - x at scale k).
TEST_P(SchematicLandmarks, TheTwoHalvesMirrorEachOther) {
    constexpr Block kMirroredParts[] = {
        {60, 99, 155, 194},   // T1's symbol onto T2's, clear of the labels T1 and T2
        {64, 79, 47, 93},     // R1 onto R4
        {116, 162, 111, 126}, // R2 onto R3
    };
    for (const Block& part : kMirroredParts) {
        const Block b = at(part, k_);
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x)
                ASSERT_EQ(schematic_.at(x, y), schematic_.at(461 * k_ - 1 - x, y)) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SchematicLandmarks, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
