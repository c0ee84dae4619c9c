// The pause mark: drawn in a corner where no mode draws anything, while the
// session holds a running animation, redrawn by that corner alone, and left
// out of every picture kept.
#include <gtest/gtest.h>

#include <array>

#include "scene/compositor.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

constexpr std::array kModes{ElementId::Panel2, ElementId::Panel3, ElementId::Panel4,
                            ElementId::Panel5, ElementId::Panel6, ElementId::Panel8};

// Whether every pixel of the mark's corner at scale k is the scene's white.
bool cornerBlank(const Bitmap& scene, int k) {
    // Scales the layout rectangle to device pixels, since a scene composed at scale k is k times
    // as large each way.
    const Rect r = scaled(kPausedMarkRect, k);
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x)
            if (!(scene.at(x, y) == palette::white)) return false;
    return true;
}

TEST(PausedMark, NoModeDrawsInItsCornerAtAnyPhaseInEitherLook) {
    for (bool contrast : {false, true}) {
        for (ElementId mode : kModes) {
            TForm1 form;
            Session session{form};
            if (contrast) session.choose(Tool::HighContrast);
            session.click(mode);
            session.click(ElementId::Panel7);
            for (int tick = 0; tick < 80; ++tick) {
                session.tick();
                for (int i = 1; i < kElementCount; ++i) {
                    const auto id = static_cast<ElementId>(i);
                    // Only visible children of Panel9 are compared with the corner; other elements
                    // are passed over.
                    if (!form.showing(id) || definitionOf(id).parent != ElementId::Panel9) continue;
                    ASSERT_TRUE(intersect(form.windowRect(id), kPausedMarkRect).empty())
                        << definitionOf(id).name << " at tick " << tick;
                }
                // The rectangles cover elements alone, so the composed pixels are checked too, for
                // anything drawn without an element.
                ASSERT_TRUE(cornerBlank(compositeScene(form), 1)) << "tick " << tick;
            }
        }
    }
}

// Starts each test with the animation running and five ticks in, not held.
class PausedMarkSession : public ::testing::Test {
protected:
    PausedMarkSession() {
        session.click(ElementId::Panel7);
        for (int i = 0; i < 5; ++i) session.tick();
    }
    // Declared before the session, which is built from it: members are initialised in this order
    // and destroyed in reverse.
    TForm1 form;
    Session session{form};
};

TEST_F(PausedMarkSession, HoldingDrawsTheMarkByItsCornerAloneAndContinueTakesItAway) {
    // Taken before the hold, to prove at the end that holding alters nothing but the mark.
    const Bitmap running = compositeScene(form, 2);
    const ChangeRecord held = session.choose(Tool::Pause);
    // One rectangle exactly: a hold that redrew the whole scene would fail here.
    ASSERT_EQ(held.form.dirty.size(), 1u);
    EXPECT_EQ(held.form.dirty.front(), kPausedMarkRect);
    for (int k : {1, 2, 3}) {
        const Bitmap scene = compositeScene(form, k);
        EXPECT_FALSE(cornerBlank(scene, k)) << k;
        const Rect r = scaled(kPausedMarkRect, k);
        // A bar's middle and the plate between the bars, sized by the scale.
        const Rgb bar = scene.at(r.left + 9 * k, r.top + 12 * k);
        // Offsets are layout pixels times k, so at scale 2 the bar is sampled at 18,24 from the
        // corner and the plate at 24,24.
        const Rgb plate = scene.at(r.left + 12 * k, r.top + 12 * k);
        const Rgb rim = scene.at(r.left + 12 * k, r.top);
        EXPECT_GE(contrastRatio(bar, plate), 3.0) << k;
        // The plate is nearly white itself, so the rim has to set the mark apart from the scene.
        EXPECT_GE(contrastRatio(rim, palette::white), 3.0) << k;
        EXPECT_LT(contrastRatio(plate, palette::white), 1.2) << "a light plate";
        // The rounded corner leaves the scene's white.
        EXPECT_EQ(scene.at(r.left, r.top), palette::white) << k;
        // right() and bottom() lie one past the last pixel, hence the 1 taken off.
        EXPECT_EQ(scene.at(r.right() - 1, r.bottom() - 1), palette::white) << k;
        Bitmap copied = scene;
        // omitMarks changes the bitmap in place and returns the rectangle it changed in device
        // pixels, so it is given a copy and the answer is compared with the scaled corner.
        EXPECT_EQ(omitMarks(form, copied, k), r);
        EXPECT_EQ(copied, compositeScene(form, k, Marks::Omitted)) << "a copy of the screen is kept without it";
    }
    EXPECT_EQ(compositeScene(form, 2, Marks::Omitted), running);

    const ChangeRecord step = session.choose(Tool::Step);
    EXPECT_FALSE(cornerBlank(compositeScene(form), 1)) << "still held after a step";
    // The mark is already on the screen, so a step must leave its corner out of what is drawn
    // again.
    for (const Rect& r : step.form.dirty) EXPECT_TRUE(intersect(r, kPausedMarkRect).empty());

    const ChangeRecord continued = session.choose(Tool::Pause);
    ASSERT_EQ(continued.form.dirty.size(), 1u);
    EXPECT_EQ(continued.form.dirty.front(), kPausedMarkRect);
    session.choose(Tool::Step);  // not held: nothing
    EXPECT_TRUE(cornerBlank(compositeScene(form), 1));
    Bitmap screen = compositeScene(form, 2);
    // With no mark shown there is nothing to take out, and an empty rectangle says so.
    EXPECT_TRUE(omitMarks(form, screen, 2).empty());
}

// The hold and the mark are separate states: the hold outlives a stop, while the mark shows only
// when the session is held and the timer runs. Stopping therefore clears the mark without
// releasing the hold, and starting again brings it back with no second press of Pause.
TEST_F(PausedMarkSession, StopTakesTheMarkAwayAndStartWhileHeldBringsItBack) {
    session.choose(Tool::Pause);
    session.click(ElementId::Panel7);  // STOP
    ASSERT_FALSE(form.Timer1.Enabled);
    EXPECT_TRUE(session.pace().held());
    EXPECT_FALSE(form.look().pausedMark);
    EXPECT_TRUE(cornerBlank(compositeScene(form), 1));
    session.click(ElementId::Panel7);  // START, still held
    EXPECT_TRUE(form.look().pausedMark);
    EXPECT_FALSE(cornerBlank(compositeScene(form), 1));
    // Changing the look must carry the mark over, although both are read from the same look of the
    // form.
    session.choose(Tool::HighContrast);
    EXPECT_TRUE(form.look().pausedMark) << "the other look keeps the mark";
    EXPECT_FALSE(cornerBlank(compositeScene(form), 1));
}

TEST_F(PausedMarkSession, ARunningTickNeitherDrawsNorInvalidatesTheCorner) {
    // These ticks follow the fixture's five, and each one's dirty list is checked, so even a
    // needless redraw of the corner fails.
    for (int i = 0; i < 40; ++i)
        for (const Rect& r : session.tick().form.dirty) ASSERT_TRUE(intersect(r, kPausedMarkRect).empty());
    EXPECT_FALSE(form.look().pausedMark);
}

}  // namespace
}  // namespace kovarex::session
