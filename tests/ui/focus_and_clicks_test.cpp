/*
 * Drives a shown window with synthetic keys and mouse clicks, then checks which widget holds the
 * focus and which handlers ran. The handlers leave their names in form.handled in the order they
 * ran. That log grows until a test clears it, so a test either clears it before the action it
 * measures or counts the earlier clicks in. Where a click could start the timer, the manual clock
 * is set first, which keeps the Qt timer stopped.
 */
#include <gtest/gtest.h>

#include <QScrollArea>

#include "support/shown_window.h"
#include "desktop/window/qt_conversions.h"

namespace kovarex::test {
namespace {

using FocusTest = ShownWindow;
using ClickTest = ShownWindow;

TEST_F(FocusTest, FirstFocusIsButton3AndTabAlternatesBetweenTheButtons) {
    QWidget* button3 = window.widgetFor(ElementId::Button3);
    QWidget* button5 = window.widgetFor(ElementId::Button5);
    EXPECT_EQ(focused(), button3);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), button5);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), button3);
    // Qt reports Shift+Tab as Key_Backtab. From Button3, the first tab stop, it wraps round to
    // Button5.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), button5);
    EXPECT_TRUE(form.handled.empty()) << "moving the focus clicks nothing";
}

TEST_F(FocusTest, OnlyTheButtonsCanHoldTheFocus) {
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        const QWidget* w = window.widgetFor(id);
        // Elements without a widget of their own have no focus policy to check.
        if (w == nullptr) continue;
        const bool button = form[id].kind() == Kind::Button;
        EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, button) << form[id].name();
    }
    // The scroll area is no element, so the loop above doesn't reach it. If it took the focus it
    // would be a third tab stop between the buttons.
    EXPECT_EQ(window.findChild<QScrollArea*>()->focusPolicy(), Qt::NoFocus);
}

TEST_F(FocusTest, SpaceEnterAndReturnClickTheFocusedButton) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Counted from the button that the previous case left focused, not from the first one.
        int tabsFirst;
        Handler expected;
    };
    // The cases share one window, so their order matters. The focus starts on Button3, and one Tab
    // before each later case gives Button5, Button3 and Button5 again.
    for (const Case& c : {
             Case{Qt::Key_Space, {}, 0, Handler::Button3Click},
             Case{Qt::Key_Return, {}, 1, Handler::Button5Click},
             Case{Qt::Key_Enter, Qt::KeypadModifier, 1, Handler::Button3Click},
             Case{Qt::Key_Space, {}, 1, Handler::Button5Click},
         }) {
        for (int i = 0; i < c.tabsFirst; ++i) key(Qt::Key_Tab);
        form.handled.clear();
        key(c.key, c.modifiers);
        EXPECT_EQ(form.handled, std::vector<Handler>{c.expected}) << c.key;
    }
}

TEST_F(FocusTest, ClickingAPanelLeavesTheFocusWhereItWas) {
    // Moves the focus off the button it starts on, so that a click resetting it to the first stop
    // would be noticed.
    key(Qt::Key_Tab);
    QWidget* button5 = window.widgetFor(ElementId::Button5);
    ASSERT_EQ(focused(), button5);
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel7));
    clickAt(centreOf(ElementId::Panel3));
    clickAt(centreOf(ElementId::Label1));
    clickAt(centreOf(ElementId::Image4));
    EXPECT_EQ(focused(), button5);
}

TEST_F(FocusTest, NothingHoldsTheFocusWhileBothButtonsAreHidden) {
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    ASSERT_FALSE(form[ElementId::Button3].visible() || form[ElementId::Button5].visible());
    EXPECT_EQ(focused(), nullptr);
    key(Qt::Key_Space);
    // The log still holds the click that hid the buttons; a second entry would mean that Space
    // reached a hidden one.
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel4Click});

    // This brings the buttons back without giving either the focus. Had Button3 regained it by
    // itself, the Tab below would land on Button5.
    clickAt(centreOf(ElementId::Panel3));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), window.widgetFor(ElementId::Button3)) << "Tab starts again at the first tab stop";
}

TEST_F(ClickTest, EachClickRunsTheHandlerBoundToWhatIsOnTop) {
    struct Case {
        const char* what;
        QPoint at;
        std::vector<Handler> expected;
    };
    // The cases run in one window and a mode chosen by one stays in force for the next, while the
    // points are computed before the first click.
    window.setManualClock(true);
    for (const Case& c : {
             Case{"Panel7", centreOf(ElementId::Panel7), {Handler::Panel7Click}},
             Case{"Panel8", centreOf(ElementId::Panel8), {Handler::Panel8Click}},
             Case{"Panel2", centreOf(ElementId::Panel2), {Handler::Panel2Click}},
             Case{"Button5", centreOf(ElementId::Button5), {Handler::Button5Click}},
             Case{"Button3", centreOf(ElementId::Button3), {Handler::Button3Click}},
             Case{"the schematic", {400, 60}, {}},
             Case{"a needle", centreOf(ElementId::Image66), {}},
             Case{"the pulse diagram", centreOf(ElementId::Image5), {}},
             Case{"Label1", centreOf(ElementId::Label1), {}},
             Case{"the column's background", {56, 80}, {}},
             Case{"the column's bevel", {0, 200}, {}},
             Case{"the bare scene panel", {620, 360}, {}},
         }) {
        form.handled.clear();
        clickAt(c.at);
        EXPECT_EQ(form.handled, c.expected) << c.what;
    }
}

TEST_F(ClickTest, PressOnAPanelAndReleaseElsewhereIsNoClick) {
    // Events go to the native window, not to a widget, so Qt itself picks the receiver from the
    // position.
    QWindow* w = window.windowHandle();
    QTest::mousePress(w, Qt::LeftButton, {}, centreOf(ElementId::Panel7));
    // Qt sends the release to the widget that was pressed, so the panel has to notice that the
    // pointer has left it.
    QTest::mouseRelease(w, Qt::LeftButton, {}, {56, 80});
    // A complete press and release on the panel, but with the right button, which must not count
    // as a click.
    QTest::mousePress(w, Qt::RightButton, {}, centreOf(ElementId::Panel7));
    QTest::mouseRelease(w, Qt::RightButton, {}, centreOf(ElementId::Panel7));
    EXPECT_TRUE(form.handled.empty());
}

// Leaves the manual clock off, because with it on the Qt timer would stay inactive and the check
// below would fail.
TEST_F(ClickTest, Panel7ClickStartsAndStopsTheQtTimer) {
    clickAt(centreOf(ElementId::Panel7));
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel7Click});
    EXPECT_TRUE(form.Timer1.Enabled);
    EXPECT_TRUE(window.timer().isActive());
    clickAt(centreOf(ElementId::Panel7));
    EXPECT_FALSE(form.Timer1.Enabled);
    EXPECT_FALSE(window.timer().isActive());
}

// Geometry and visibility of every widget against the form.
void expectWidgetsFollowForm(const MainWindow& window, const Form& form, const char* when) {
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        const QWidget* w = window.widgetFor(id);
        // Panel9 is placed by the window, which moves it when resized, so its position isn't
        // compared with the form's.
        if (w == nullptr || id == ElementId::Panel9) continue;
        EXPECT_EQ(w->geometry(), toQRect(form[id].bounds())) << form[id].name() << " " << when;
        // isHidden() reports the widget's own state; isVisible() would also depend on its parents.
        EXPECT_EQ(!w->isHidden(), form[id].visible()) << form[id].name() << " " << when;
    }
}

TEST_F(ClickTest, WidgetsFollowTheFormThroughEveryMode) {
    window.setManualClock(true);
    expectWidgetsFollowForm(window, form, "at start");
    // Panel2 is the selector already pressed at start. It comes last so that clicking it is a real
    // change of mode.
    for (ElementId selector : {ElementId::Panel3, ElementId::Panel6, ElementId::Panel8, ElementId::Panel4,
                               ElementId::Panel5, ElementId::Panel2}) {
        clickAt(centreOf(selector));
        // The temporary string lives until the call returns, so the pointer stays valid inside it.
        expectWidgetsFollowForm(window, form, std::string(form[selector].name()).c_str());
    }
}

TEST_F(ClickTest, HiddenButtonIsNotClicked) {
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    ASSERT_FALSE(form[ElementId::Button5].visible()) << "the shaper mode keeps the buttons";
    form.handled.clear();
    // Qt gives the click to whatever lies beneath the hidden button, and that must have no handler
    // either.
    clickAt(centreOf(ElementId::Button5));
    EXPECT_TRUE(form.handled.empty());
}

}  // namespace
}  // namespace kovarex::test
