// Every part that names itself covers what it names: the landmarks of its
// drawing (outlines, labels, terminals, plot lines) are drawn where the scene
// composites them at 1x, 2x and 3x, lie inside the part's area scaled, and a
// point on them finds that part. The stripes' area holds every stripe pixel.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "explain/part_areas.h"
#include "scene_probe.h"

namespace kovarex::drawings_test {
namespace {

using enum ElementId;
using explain::kParts;
using explain::partAt;

// Landmarks in window coordinates, from the drawings: each block holds drawn
// (dark) pixels of the part.
struct PartLandmarks {
    std::string_view key;
    ElementId mode;  // the selector that puts the part into the picture
    std::vector<Block> landmarks;
};

const PartLandmarks kLandmarks[] = {
    {"r1", Panel2, {{184, 199, 55, 101}, {168, 180, 70, 83}}},
    {"r4", Panel2, {{501, 516, 55, 101}, {519, 532, 71, 85}}},
    {"r2", Panel2, {{236, 282, 119, 134}, {252, 265, 102, 116}}},
    {"r3", Panel2, {{418, 464, 119, 134}, {435, 448, 102, 116}}},
    {"t1", Panel2, {{180, 220, 161, 202}, {220, 227, 156, 169}}},
    {"t2", Panel2, {{480, 520, 161, 202}, {475, 484, 149, 162}}},
    {"meter-t1", Panel2, {{127, 168, 161, 202}, {126, 130, 156, 163}, {162, 179, 156, 164}}},
    {"meter-t2", Panel2, {{532, 573, 160, 201}, {531, 535, 155, 162}, {567, 584, 155, 163}}},
    {"ucc", Panel2, {{590, 594, 21, 26}, {574, 600, 29, 40}}},
    {"ground", Panel2, {{191, 589, 230, 231}, {148, 190, 230, 230}, {590, 594, 228, 233}, {500, 515, 243, 245}}},
    {"uout", Panel2, {{587, 595, 123, 130}, {572, 596, 105, 117}}},
    {"input-plot-shaper", Panel4, {{121, 268, 300, 300}, {267, 267, 271, 329}}},
    {"input-plot-divider", Panel5, {{127, 269, 328, 328}, {268, 268, 265, 329}}},
    {"output-plot", Panel4, {{430, 578, 328, 328}, {577, 577, 265, 328}, {582, 606, 265, 277}, {582, 598, 283, 293}}},
    {"ug1", Panel2, {{275, 280, 278, 283}, {274, 292, 287, 300}}},
    {"ug2", Panel2, {{275, 280, 320, 325}, {274, 293, 328, 341}}},
    {"ug-single", Panel6, {{275, 280, 298, 303}, {271, 284, 272, 284}}},
    {"ug-common", Panel8, {{277, 282, 298, 303}, {273, 286, 277, 290}}},
};

const explain::PartArea& partNamed(std::string_view key) {
    for (const explain::PartArea& p : kParts)
        if (p.key == key) return p;
    throw std::invalid_argument(std::string(key));
}

bool dark(Rgb c) { return c.r < 128 && c.g < 128 && c.b < 128; }

bool inside(const Block& b, const Rect& r) {
    return b.x0 >= r.left && b.x1 < r.right() && b.y0 >= r.top && b.y1 < r.bottom();
}

TEST(PartAreas, EveryPartHasLandmarksAndEveryKeyIsUnique) {
    for (const explain::PartArea& p : kParts) {
        int named = 0;
        for (const explain::PartArea& q : kParts) named += p.key == q.key;
        EXPECT_EQ(named, 1) << p.key;
        bool probed = p.key == "stripes";
        for (const PartLandmarks& l : kLandmarks) probed = probed || l.key == p.key;
        EXPECT_TRUE(probed) << p.key;
    }
}

class PartAreaScales : public ::testing::TestWithParam<int> {
protected:
    const int k_ = GetParam();
};

TEST_P(PartAreaScales, EachPartsDrawingLiesInsideItsArea) {
    for (const PartLandmarks& part : kLandmarks) {
        SCOPED_TRACE(part.key);
        TForm1 form;
        form.click(part.mode);
        const Bitmap scene = compositeScene(form, k_);
        const Rect area = scaled(partNamed(part.key).area, k_);
        for (const Block& l : part.landmarks) {
            const Block b = at(l, k_);
            EXPECT_FALSE(allPixels(scene, b, [](Rgb c) { return !dark(c); })) << "nothing drawn at " << l.x0;
            EXPECT_TRUE(inside(b, area)) << "landmark at " << l.x0 << ", " << l.y0;
            const auto found = partAt(form, {(l.x0 + l.x1) / 2, (l.y0 + l.y1) / 2});
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->key, part.key);
        }
    }
}

bool stripeColour(Rgb c) { return c == Rgb{255, 0, 0} || c == Rgb{0, 128, 255}; }

void expectStripesInside(const Form& form, const Rect& area, int k) {
    const Bitmap scene = compositeScene(form, k);
    int coloured = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            if (stripeColour(scene.at(x, y))) {
                ++coloured;
                ASSERT_TRUE(area.contains(x, y)) << x << ", " << y;
            }
    EXPECT_GT(coloured, 0);
}

// In the transient and in both stable states every red or blue pixel of the
// scene, stripes, crossings and needles alike, lies inside the stripes' area.
TEST_P(PartAreaScales, TheStripesAreaHoldsEveryStripe) {
    const Rect area = scaled(partNamed("stripes").area, k_);
    TForm1 form;
    form.click(Panel7);
    form.timerTick();
    expectStripesInside(form, area, k_);
    for (int t = 0; t < 12; ++t) form.timerTick();
    ASSERT_EQ(form.Phase, 14);
    expectStripesInside(form, area, k_);
    form.click(Button3);
    form.timerTick();
    ASSERT_EQ(form.Phase, 23);
    expectStripesInside(form, area, k_);
}

INSTANTIATE_TEST_SUITE_P(Scales, PartAreaScales, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return scaleName(info.param); });

}  // namespace
}  // namespace kovarex::drawings_test
