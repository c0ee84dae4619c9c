/*
 * Checks how holding, stepping and slowing the animation act on the ticks the form gets. The
 * form's Timer1 says whether the animation runs, at an interval that stays 100; the window's own
 * timer is the one that holding stops and slowing stretches. form.handled logs the handlers in the
 * order they ran, a tick as cas and a click under its panel's or button's handler, so an extra or
 * a lost tick shows there.
 */
#include <gtest/gtest.h>

#include "classroom_window.h"

namespace kovarex::test {
namespace {

using PlaybackTest = ClassroomWindow;

TEST_F(PlaybackTest, HoldingKeepsTicksBackWithoutStopping) {
    action(Tool::Pause)->trigger();
    clickAt(centreOf(ElementId::Panel7));  // START while held: the real timer, not a manual clock
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kovarex – pozastaveno"));
    EXPECT_TRUE(form.Timer1.Enabled);
    EXPECT_EQ(form.Timer1.Interval, 100);
    EXPECT_FALSE(window.timer().isActive()) << "no timeout can come while held";
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel7Click}) << "STOP has not run";
    EXPECT_EQ(form[ElementId::Panel7].caption(), "STOP");

    tools().popup(QPoint(10, 10));
    EXPECT_EQ(action(Tool::Pause)->text(), QStringLiteral("Pokračovat"));
    tools().menu()->close();

    action(Tool::Pause)->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kovarex"));
    EXPECT_TRUE(window.timer().isActive());
    window.setManualClock(true);
}

TEST_F(PlaybackTest, AStepDeliversExactlyOneTick) {
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel7));
    action(Tool::Pause)->trigger();
    form.handled.clear();
    const int phase = form.Phase;
    action(Tool::Step)->trigger();
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::cas});
    EXPECT_EQ(form.Phase, phase + 1);
    // The log is not cleared after the menu's step, so it now holds one cas from the menu and one
    // from the key.
    key(Qt::Key_N);
    EXPECT_EQ(form.handled, (std::vector<Handler>{Handler::cas, Handler::cas}));

    // Not held, or stopped: a step does nothing.
    action(Tool::Pause)->trigger();
    form.handled.clear();
    window.step();
    clickAt(centreOf(ElementId::Panel7));
    action(Tool::Pause)->trigger();
    // Neither step may log a cas: the first came while running but not held, this one while held
    // but stopped.
    window.step();
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel7Click});
}

TEST_F(PlaybackTest, ClicksWhileHeldRunTheirHandlersAtOnce) {
    startAndTick(20);  // past the transient: T1 conducts
    // The click must find a phase from 13 to 20. A tick adds 1 and could bring 20 only to 21, so
    // the 22 below comes from the click's handler.
    ASSERT_GT(form.Phase, 12);
    ASSERT_LT(form.Phase, 21);
    action(Tool::Pause)->trigger();
    form.handled.clear();
    clickAt(centreOf(ElementId::Button3));
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Button3Click});
    EXPECT_EQ(form.Phase, 22) << "the switch is made; the picture follows at the next tick";
    EXPECT_TRUE(form[ElementId::Image17].visible());
    action(Tool::Step)->trigger();
    EXPECT_EQ(form.Phase, 23);
    EXPECT_TRUE(form[ElementId::Image22].visible());

    clickAt(centreOf(ElementId::Panel3));  // a mode switch stops the animation, held or not
    EXPECT_FALSE(form.Timer1.Enabled);
    EXPECT_TRUE(window.pace().held());
}

TEST_F(PlaybackTest, SpeedChangesTheRealIntervalOnly) {
    struct Case {
        int slowdown;
        int interval;
    };
    startAndTick(0);  // the manual clock keeps the timer from firing; its interval is still set
    // The interval is 100 times the slowdown: 2 gives 200, 4 gives 400. The 1 comes last to show
    // that a slowed timer returns to 100.
    for (const Case& c : {Case{2, 200}, Case{4, 400}, Case{1, 100}}) {
        tools().speedAction(c.slowdown)->trigger();
        EXPECT_EQ(window.timer().interval(), c.interval) << c.slowdown;
        EXPECT_EQ(form.Timer1.Interval, 100) << c.slowdown;
        // A tick is the same tick at any speed.
        const int phase = form.Phase;
        window.tick();
        EXPECT_EQ(form.Phase, phase + 1) << c.slowdown;
    }
}

}  // namespace
}  // namespace kovarex::test
