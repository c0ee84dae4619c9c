/*
 * Checks that the window shows the 633 by 377 layout correctly at whole zooms and at fractional
 * fits. Expected positions are worked out from the form's layout rectangles and compared with
 * widget geometry, with the handlers that real clicks record in form.handled, or with pixels. That
 * record accumulates, so it is cleared before a new group of clicks is judged. Where the window is
 * larger than the scene, the scene's corner in the window has to be added to a click's position.
 */
#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

#include "classroom_window.h"
#include "scene/compositor.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "desktop/window/zoom.h"
#include "scaling/zoom_steps.h"

namespace kovarex::test {
namespace {

using ZoomTest = ClassroomWindow;

TEST_F(ZoomTest, EveryWidgetAndTheSceneGrowWithTheZoom) {
    window.setManualClock(true);
    // Ends at 1, so the last pass and the check after the loop cover the way back from an enlarged
    // window.
    for (int zoom : {2, 3, 1}) {
        window.setZoom(zoom);
        EXPECT_EQ(window.scene()->size(), QSize(633, 377) * zoom) << zoom;
        for (int i = 0; i < kElementCount; ++i) {
            const auto id = static_cast<ElementId>(i);
            const QWidget* w = window.widgetFor(id);
            // Elements without a widget of their own have no geometry to compare.
            if (w == nullptr || id == ElementId::Panel9) continue;
            EXPECT_EQ(w->geometry(), zoomed(toQRect(form[id].bounds()), zoom)) << form[id].name() << " at " << zoom;
        }
        // At 3x the scene is 1899 pixels wide, which a screen may not hold; then the window only
        // has to come within 20 pixels of the available width.
        EXPECT_GE(window.width(), std::min(633 * zoom, window.screen()->availableGeometry().width() - 20)) << zoom;
    }
    EXPECT_EQ(window.frameGeometry().size(), QSize(646, 412)) << "back at 1x, the stored outer size";
}

TEST_F(ZoomTest, EveryClickLandsOnItsElementAtEveryZoom) {
    window.setManualClock(true);
    window.resize(2000, 1200);  // room for the whole scene at 3x on the offscreen screen
    for (int zoom : {2, 3}) {
        window.setZoom(zoom);
        // With the window exactly as large as the scene there is no slack to centre in, so a
        // layout position times the zoom is the position in the window.
        window.resize(633 * zoom, 377 * zoom);
        for (ElementId id : {ElementId::Panel7, ElementId::Panel3, ElementId::Panel6, ElementId::Panel8,
                             ElementId::Panel4, ElementId::Panel5, ElementId::Panel2}) {
            form.handled.clear();
            // right() and bottom() lie one past the last layout pixel. A right edge of 100 at 2x
            // ends at screen pixel 199, hence the minus one after the multiplication.
            const Rect r = form.windowRect(id);
            // The first and the last screen pixel of the element's top-left and bottom-right layout pixels.
            for (QPoint at : {QPoint(r.left * zoom, r.top * zoom), QPoint(r.right() * zoom - 1, r.bottom() * zoom - 1)})
                clickAt(at);
            const Handler h = definitionOf(id).handler;
            // Two clicks, one in each corner, have to give the element's handler twice and nothing
            // else.
            EXPECT_EQ(form.handled, (std::vector<Handler>{h, h})) << form[id].name() << " at " << zoom;
            if (id == ElementId::Panel7) {
                // The first click started the circuit and the second stopped it, so the later
                // clicks begin with the timer off.
                EXPECT_FALSE(form.Timer1.Enabled);
            }
        }
        form.handled.clear();
        // Adding zoom - 1 reaches the last screen pixel of a layout pixel: at 2x, 254 becomes 509.
        // The third click, at 483, is one pixel left of Button3's edge at 484 and has to add no
        // handler.
        clickAt({254 * zoom + zoom - 1, 279 * zoom + zoom - 1});  // Button5's bottom-right layout pixel
        clickAt({242 * zoom, 312 * zoom});                        // Button3's top-left
        clickAt({241 * zoom + zoom - 1, 312 * zoom});             // just left of Button3: the scene
        EXPECT_EQ(form.handled, (std::vector<Handler>{Handler::Button5Click, Handler::Button3Click})) << zoom;
        key(Qt::Key_Tab);
        form.handled.clear();
        key(Qt::Key_Space);
        // Only the number of handlers is checked, as the test does not fix which element Tab
        // reaches.
        EXPECT_EQ(form.handled.size(), 1u) << "the focus and its keys work at " << zoom;
    }
}

TEST_F(ZoomTest, TheSceneIsCompositedAtTheZoomAndTheLayoutPictureStaysTheSame) {
    startAndTick(25);
    const QImage atOne = tools().pictures().grabScene(1);
    for (int zoom : {2, 3}) {
        window.setZoom(zoom);
        window.resize(633 * zoom, 377 * zoom);
        window.tick();
        // The reference is taken at 1x and the picture at the zoom with no tick between them, so
        // both show the same state and only the zoom differs.
        window.setZoom(1);
        const QImage reference = tools().pictures().grabScene(1);
        window.setZoom(zoom);
        const QImage picture = tools().pictures().grabScene(1);
        EXPECT_EQ(picture, reference) << "the layout picture does not depend on the zoom " << zoom;
        // Both pictures are saved on a mismatch, to be compared by eye.
        if (picture != reference) {
            picture.save(QString(KOVAREX_TEST_OUTPUT "/classroom_picture_%1.png").arg(zoom));
            reference.save(QString(KOVAREX_TEST_OUTPUT "/classroom_reference_%1.png").arg(zoom));
        }
        const QImage shown = window.scene()->grab().toImage();
        const Bitmap expected = compositeScene(form, zoom);
        int differences = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                // Child widgets cover the composited scene and are skipped. The integer division
                // leads back to the layout pixel: at 3x, columns 6, 7 and 8 all belong to column
                // 2.
                if (underAWidget(form, x / zoom, y / zoom)) continue;
                const Rgb c = expected.at(x, y);
                differences += shown.pixelColor(x, y) != QColor(c.r, c.g, c.b);
            }
        EXPECT_EQ(differences, 0) << zoom;
    }
    // Guards against a scene that stands still, for which the comparisons above would prove
    // little.
    EXPECT_NE(atOne, tools().pictures().grabScene(1)) << "the ticks in between moved the stripes";
}

TEST_F(ZoomTest, BevelsAreWholeBlocks) {
    window.setZoom(2);
    const QImage shown = window.grab().toImage();
    const Rect r = form.windowRect(ElementId::Panel3);  // raised, three rings
    // Three rings of one layout pixel make six screen pixels at 2x, white on the left and grey on
    // the right. The row 12 pixels below the top is clear of the top edge's own rings.
    for (int dx = 0; dx < 6; ++dx) EXPECT_EQ(shown.pixelColor(2 * r.left + dx, 2 * (r.top + 12)), QColor(255, 255, 255)) << dx;
    for (int dx = 1; dx <= 6; ++dx)
        EXPECT_EQ(shown.pixelColor(2 * r.right() - dx, 2 * (r.top + 12)), QColor(128, 128, 128)) << dx;
}

TEST_F(ZoomTest, FullScreenTakesTheLargestFactorThatFitsCentredAndComesBack) {
    window.setManualClock(true);
    // A zoom other than 1 is set first, so that leaving full screen has to restore it and not just
    // fall back to the default.
    window.setZoom(2);
    window.setFullScreenFit(true);
    QCoreApplication::processEvents();
    const QSize screen = window.screen()->geometry().size();
    const double fit = largestFactorThatFits(633, 377, screen.width(), screen.height());
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit);
    EXPECT_EQ(window.size(), screen);
    EXPECT_EQ(window.scene()->size(), zoomed(QSize(633, 377), fit));
    // Twice the left margin plus the scene's width less the window's is the left margin minus the
    // right one, so a centred scene gives 0, or 1 either way for an odd slack.
    const QPoint corner = window.scene()->mapTo(&window, QPoint(0, 0));
    // Centred, to the pixel that an odd difference leaves over.
    EXPECT_LE(std::abs(2 * corner.x() + window.scene()->width() - window.width()), 1);
    EXPECT_LE(std::abs(2 * corner.y() + window.scene()->height() - window.height()), 1);
    // A click still lands on its element.
    const Rect r = form.windowRect(ElementId::Panel3);
    // The click is given in window coordinates, so the corner is added to the element's place in
    // the scene.
    clickAt(corner + zoomed(toQRect(r), fit).center());
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel3Click});

    // The same key that users press leaves full screen; the zoom of 2 returns and the fit is off.
    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.shownZoom(), 2);
    EXPECT_FALSE(window.fitsToWindow());
    EXPECT_EQ(window.scene()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(ZoomTest, AnEnlargedWindowCentresTheSceneAndFitToWindowFillsIt) {
    window.setManualClock(true);
    // This leaves a slack of 147 across and 183 down, both odd, so the scene has to start at 74,
    // 92.
    window.resize(780, 560);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.shownZoom(), 1) << "enlarging by hand keeps the zoom";
    // An odd pixel of slack goes before the scene.
    EXPECT_EQ(window.scene()->mapTo(&window, QPoint(0, 0)), QPoint((780 - 633 + 1) / 2, (560 - 377 + 1) / 2));

    action(Tool::ZoomFit)->trigger();
    QCoreApplication::processEvents();
    // The width decides: 780 / 633 is about 1.23, while 560 / 377 would allow about 1.49. The
    // slack left is therefore only above and below.
    const double fit = 780.0 / 633;
    EXPECT_TRUE(action(Tool::ZoomFit)->isChecked());
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit);
    EXPECT_EQ(window.size(), QSize(780, 560)) << "fitting keeps the window's size";
    EXPECT_EQ(window.scene()->size(), zoomed(QSize(633, 377), fit));
    // A scene rounded one pixel too large would bring up a scroll bar.
    EXPECT_FALSE(window.findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
    const QPoint corner = window.scene()->mapTo(&window, QPoint(0, 0));
    EXPECT_EQ(corner, QPoint(0, (560 - window.scene()->height() + 1) / 2));
    // The divider's selector before the negative pulses', whose trigger buttons then show.
    for (ElementId id : {ElementId::Panel7, ElementId::Panel5, ElementId::Panel3, ElementId::Button5, ElementId::Button3}) {
        form.handled.clear();
        clickAt(corner + zoomed(toQRect(form.windowRect(id)), fit).center());
        EXPECT_EQ(form.handled, std::vector<Handler>{definitionOf(id).handler}) << form[id].name();
    }
    // The window follows the fit as it is resized.
    window.resize(700, 560);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(window.shownZoom(), 700.0 / 633);

    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window.shownZoom(), 2) << "from the fit, the next whole zoom";
    EXPECT_FALSE(window.fitsToWindow());
}

TEST_F(ZoomTest, AMaximisedWindowFitsAndGivenBackItsSizeShowsTheZoomItHad) {
    window.setManualClock(true);
    window.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isMaximized());
    // Computed from the window's actual size, as the maximised size depends on the screen.
    const double fit = largestFactorThatFits(633, 377, window.width(), window.height());
    // 646 is the outer width at 1x, so this shows that maximising really enlarged the window.
    EXPECT_GT(window.width(), 646);
    EXPECT_DOUBLE_EQ(window.shownZoom(), fit);
    EXPECT_TRUE(action(Tool::ZoomFit)->isChecked());
    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.shownZoom(), 1);
    EXPECT_FALSE(window.fitsToWindow());
}

}  // namespace
}  // namespace kovarex::test
