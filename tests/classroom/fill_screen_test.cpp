// Runs on an offscreen screen of the size that the platform's configuration
// file gives; ctest runs it at 1920 x 1080 and 1366 x 768.
#include <gtest/gtest.h>

#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <QScrollArea>
#include <QScrollBar>

#include "classroom_window.h"
#include "desktop/window/explanation_strip.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "desktop/window/zoom.h"

namespace kovarex::test {
namespace {

class FullScreen : public ClassroomWindow {
protected:
    void SetUp() override {
        ClassroomWindow::SetUp();
        window.setManualClock(true);
        // The zoom test steps down from the fit to 2, so the fit must be above 2: 1366 / 633 =
        // 2.16. A failure returns before F11, and gtest skips the test's body.
        ASSERT_GE(screen().width(), 1366) << "run with the configured screen";
        key(Qt::Key_F11);
        QCoreApplication::processEvents();
    }

    QSize screen() const { return window.screen()->geometry().size(); }
    double fit() const {
        // The tighter side decides: 1920 x 1080 gives min(3.03, 2.86) = 2.86, and 1366 x 768 gives
        // min(2.16, 2.04) = 2.04.
        return std::min(screen().width() / 633.0, screen().height() / 377.0);
    }
    QPoint corner() const { return window.scene()->mapTo(&window, QPoint(0, 0)); }

    void expectCentredWithoutScrollBars(const char* what) {
        EXPECT_EQ(window.size(), screen()) << what;
        EXPECT_EQ(window.scene()->size(), zoomed(QSize(633, 377), window.shownZoom())) << what;
        EXPECT_LE(window.scene()->width(), screen().width()) << what;
        EXPECT_LE(window.scene()->height(), screen().height()) << what;
        EXPECT_LE(std::abs(2 * corner().x() + window.scene()->width() - screen().width()), 1) << what;
        EXPECT_LE(std::abs(2 * corner().y() + window.scene()->height() - screen().height()), 1) << what;
        EXPECT_FALSE(window.findChild<QScrollArea*>()->horizontalScrollBar()->isVisible()) << what;
        EXPECT_FALSE(window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible()) << what;
    }

    // A click at the middle and just inside two opposite corners of each
    // control, as they are shown now.
    void expectEveryClickLands(const char* what) {
        const double zoom = window.shownZoom();
        // The selectors end with the first mode, whose buttons the last clicks find.
        for (ElementId id : {ElementId::Panel7, ElementId::Panel2, ElementId::Panel3, ElementId::Panel6,
                             ElementId::Panel8, ElementId::Panel4, ElementId::Panel5, ElementId::Panel2,
                             ElementId::Button5, ElementId::Button3}) {
            // The form's rectangles are at 1x from the scene's own corner; clicks count from the
            // window's, which the centring moves away from it.
            const QRect shown = zoomed(toQRect(form.windowRect(id)), zoom).translated(corner());
            form.handled.clear();
            for (QPoint at : {shown.center(), shown.topLeft() + QPoint(1, 1), shown.bottomRight() - QPoint(1, 1)})
                clickAt(at);
            const Handler h = definitionOf(id).handler;
            // Exactly three entries: a click that missed, ran twice or reached another control
            // would change the list, which is cleared for each control.
            EXPECT_EQ(form.handled, (std::vector<Handler>{h, h, h})) << form[id].name() << " " << what;
        }
    }
};

TEST_F(FullScreen, ShowsTheLargestFactorThatFitsCentredSharpAndEveryClickLands) {
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit());
    // 1080 / 377 = 2.86: composited at 3 and scaled down, as at a ratio of 1.5.
    EXPECT_EQ(window.scene()->compositeScale(), 3);
    // Fills the tighter side to the pixel.
    EXPECT_TRUE(window.scene()->width() == screen().width() || window.scene()->height() == screen().height());
    expectCentredWithoutScrollBars("at the fit");
    expectEveryClickLands("at the fit");
    EXPECT_FALSE(action(Tool::ZoomIn)->isEnabled()) << "nothing larger fits";
    // 3x needs 1899 x 1131: at 1920 x 1080 the width would fit but the height does not.
    EXPECT_FALSE(action(Tool::Zoom3)->isEnabled());
}

TEST_F(FullScreen, TheZoomKeysStepDownToWholeFactorsAndBackToTheFitWithoutOverflowing) {
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit()) << "Ctrl++ at the fit stays there";
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.shownZoom(), 2);
    expectCentredWithoutScrollBars("at 2x");
    expectEveryClickLands("at 2x");
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.shownZoom(), 1);
    expectCentredWithoutScrollBars("at 1x");
    // From 1 the steps are 2 and then the fit, so the third press tries to go past it.
    for (int i = 0; i < 3; ++i) key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit()) << "never beyond the fit";
    expectCentredWithoutScrollBars("back at the fit");
    action(Tool::Zoom3)->trigger();
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit()) << "3x does not fit";
    expectCentredWithoutScrollBars("3x asked for");

    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    // The factors chosen in full screen must not carry over to the window.
    EXPECT_EQ(window.shownZoom(), 1);
    EXPECT_EQ(window.frameGeometry().size(), QSize(646, 412)) << "the window as it was";
}

// F2 in full screen: the strip is drawn at the scene's factor, its text laid
// out at that size, as wide as the scene and right under it; the fit leaves
// room for both, so nothing scrolls.
TEST_F(FullScreen, TheExplanationFollowsTheScenesFactorUnderItWithoutScrollBars) {
    form.click(ElementId::Panel5);
    form.click(ElementId::Panel7);
    window.syncWithForm();
    key(Qt::Key_F2);
    QCoreApplication::processEvents();
    const double factor = window.shownZoom();
    EXPECT_DOUBLE_EQ(factor, std::min(screen().width() / 633.0, screen().height() / (377.0 + 55.0)));
    const QSize scene = zoomed(QSize(633, 377), factor);
    EXPECT_EQ(window.scene()->size(), scene);
    const QRect strip(corner() + QPoint(0, scene.height()), ExplanationStrip::sizeAt(factor));
    EXPECT_EQ(strip.width(), scene.width());
    EXPECT_LE(strip.bottom(), screen().height() - 1);
    EXPECT_LE(std::abs(2 * corner().x() + scene.width() - screen().width()), 1) << "centred across";
    EXPECT_FALSE(window.findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());

    // The window's own pixels: the scene at its factor, the strip under it at the same.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.copy(QRect(corner(), scene)), window.scene()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    const ExplanationStrip& shown = *window.explanationStrip();
    EXPECT_FALSE(shown.body().isEmpty());
    EXPECT_EQ(shot.copy(strip), shown.picture(factor));
    EXPECT_NE(shown.picture(factor), shown.picture(1).scaled(strip.size())) << "laid out at that size, not enlarged";
    // Its text reaches across the scene's width, as at 1x it reaches across 633 pixels.
    int rightmost = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if (qGray(shot.pixel(strip.left() + x, strip.top() + y)) < 64) rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, strip.width() * 3 / 4);

    key(Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit()) << "without it, the scene alone fills the screen again";
    expectCentredWithoutScrollBars("the explanation hidden again");
}

TEST_F(FullScreen, EscLeavesItAndDoesNothingInAWindow) {
    key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    // Esc is another way out than F11, and the entry's check mark must follow it too.
    EXPECT_FALSE(action(Tool::FullScreen)->isChecked());
    EXPECT_EQ(window.frameGeometry().size(), QSize(646, 412)) << "the window as it was";
    key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.shownZoom(), 1);
}

}  // namespace
}  // namespace kovarex::test
