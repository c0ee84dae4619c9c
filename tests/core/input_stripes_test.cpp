// The input networks' stripes: drawn over the scene by the compositor from
// the form's own list, marching the way the current flows, and never part of
// what the dumps list.
#include <gtest/gtest.h>

#include "animation/input_stripes.h"
#include "dump/state_dump.h"
#include "form1.h"
#include "scene/compositor.h"

namespace kovarex {
namespace {

bool coloured(const Bitmap& b, int x, int y) { return b.at(x, y) != palette::white; }

TEST(WireStripes, DrawnInTheBoxWithTheStripesPeriodAtEveryScaleAndDottedInHighContrast) {
    TForm1 form;
    const WireStripe stripe{{600, 20, 32, 3}, StripeAxis::Horizontal, 5};  // an empty corner of the scene
    form.takeChanges();
    form.setWireStripes({stripe});
    const FormChanges changes = form.takeChanges();
    ASSERT_EQ(changes.dirty.size(), 1u);
    EXPECT_EQ(changes.dirty[0], stripe.box) << "only the stripe's box is drawn again";
    form.setWireStripes({stripe});
    EXPECT_TRUE(form.takeChanges().dirty.empty()) << "the same list changes nothing";
    for (const int k : {1, 2}) {
        const Bitmap scene = compositeScene(form, k);
        for (int p = 0; p < stripe.box.width * k; ++p) {
            const bool on = (p + stripe.shift * k) % (16 * k) < 8 * k;
            for (int y = 20 * k; y < 23 * k; ++y) ASSERT_EQ(coloured(scene, 600 * k + p, y), on) << k << "x, " << p;
            EXPECT_FALSE(coloured(scene, 600 * k + p, 23 * k)) << "as thick as the box";
            if (on) {
                EXPECT_EQ(scene.at(600 * k + p, 20 * k), palette::blue);
            }
        }
    }
    SceneLook look = form.look();
    look.highContrast = true;
    form.setLook(look);
    const Bitmap contrast = compositeScene(form);
    // 11 is the first coloured pixel of a stripe (p + 5 = 16); the dots are 2 on, 2 off.
    EXPECT_EQ(contrast.at(611, 20), palette::highContrast::blue);
    EXPECT_EQ(contrast.at(612, 20), palette::highContrast::blue);
    EXPECT_FALSE(coloured(contrast, 613, 20));
    EXPECT_FALSE(coloured(contrast, 614, 20));
    EXPECT_EQ(contrast.at(615, 20), palette::highContrast::blue);
}

TEST(WireStripes, TheDumpListsTheElementsAloneAndAnEmptyListLeavesThePictureAsItWas) {
    TForm1 form;
    const Bitmap before = compositeScene(form);
    const std::string dumped = dump::dumpState(form, ElementId::None, {});
    InputLevels levels{};
    levels.fill(3);
    form.setWireStripes(inputStripesOf(form, levels, 0));
    ASSERT_FALSE(form.wireStripes().empty()) << "the two-input network shows at start";
    EXPECT_EQ(dump::dumpState(form, ElementId::None, {}), dumped);
    EXPECT_NE(compositeScene(form), before);
    form.setWireStripes({});
    EXPECT_EQ(compositeScene(form), before);
}

TEST(InputStripes, OnlyTheNetworkShownTheBranchesThatCarryAndMarchingTheWayTheCurrentFlows) {
    TForm1 form;  // the two inputs' network shows
    InputLevels levels{};
    levels[static_cast<size_t>(InputBranch::Net1)] = 2;
    levels[static_cast<size_t>(InputBranch::Common)] = 4;  // no wire of this network
    const std::vector<WireStripe> stripes = inputStripesOf(form, levels, 0);
    size_t net1 = 0;
    for (const InputWire& w : kInputWires) net1 += w.network == ElementId::Image3 && w.branch == InputBranch::Net1;
    ASSERT_EQ(stripes.size(), net1);
    for (const WireStripe& s : stripes) EXPECT_EQ(s.axis == StripeAxis::Horizontal ? s.box.height : s.box.width, 2);
    // Ug1's lead runs towards the base as x grows: current into the base
    // moves the pattern right by the table's 2 pixels a phase, out of it left.
    const auto lead = [&](int level, int phase) {
        levels[static_cast<size_t>(InputBranch::Net1)] = static_cast<std::int8_t>(level);
        return inputStripesOf(form, levels, phase).front();
    };
    ASSERT_EQ(lead(2, 0).box, (Rect{281, 282, 5, 2}));
    EXPECT_EQ((lead(2, 0).shift - lead(2, 1).shift + 16) % 16, 2);
    EXPECT_EQ((lead(-2, 1).shift - lead(-2, 0).shift + 16) % 16, 2);
    EXPECT_EQ(lead(-3, 0).box, (Rect{281, 282, 5, 3})) << "the level's size either way";
}

}  // namespace
}  // namespace kovarex
