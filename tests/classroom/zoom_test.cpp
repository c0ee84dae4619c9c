#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollArea>

#include "classroom_window.h"
#include "scene/compositor.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "desktop/window/zoom.h"

namespace kovarex::test {
namespace {

using ZoomTest = ClassroomWindow;

TEST(Zoom, LargestZoomThatFits) {
    struct Case {
        QSize screen;
        int zoom;
    };
    const QSize scene(633, 377);
    for (const Case& c : {
             Case{{640, 480}, 1},
             Case{{1024, 768}, 1},
             Case{{1266, 754}, 2},
             Case{{1920, 1080}, 2},
             Case{{1898, 1200}, 2},
             Case{{1899, 1131}, 3},
             Case{{3840, 2160}, 3},
             Case{{320, 200}, 1},
         })
        EXPECT_EQ(largestZoomThatFits(scene, c.screen), c.zoom) << c.screen.width() << "x" << c.screen.height();
}

TEST_F(ZoomTest, EveryWidgetAndTheSceneGrowWithTheZoom) {
    window.setManualClock(true);
    for (int zoom : {2, 3, 1}) {
        window.setZoom(zoom);
        EXPECT_EQ(window.scene()->size(), QSize(633, 377) * zoom) << zoom;
        for (int i = 0; i < kElementCount; ++i) {
            const auto id = static_cast<ElementId>(i);
            const QWidget* w = window.widgetFor(id);
            if (w == nullptr || id == ElementId::Panel9) continue;
            EXPECT_EQ(w->geometry(), zoomed(toQRect(form[id].bounds()), zoom)) << form[id].name() << " at " << zoom;
        }
        EXPECT_GE(window.width(), std::min(633 * zoom, window.screen()->availableGeometry().width() - 20)) << zoom;
    }
    EXPECT_EQ(window.frameGeometry().size(), QSize(646, 412)) << "back at 1x, the stored outer size";
}

TEST_F(ZoomTest, EveryClickLandsOnItsElementAtEveryZoom) {
    window.setManualClock(true);
    window.resize(2000, 1200);  // room for the whole scene at 3x on the offscreen screen
    for (int zoom : {2, 3}) {
        window.setZoom(zoom);
        window.resize(633 * zoom, 377 * zoom);
        for (ElementId id : {ElementId::Panel7, ElementId::Panel3, ElementId::Panel6, ElementId::Panel8,
                             ElementId::Panel4, ElementId::Panel5, ElementId::Panel2}) {
            form.handled.clear();
            const Rect r = form.windowRect(id);
            // The first and the last screen pixel of the element's top-left and bottom-right layout pixels.
            for (QPoint at : {QPoint(r.left * zoom, r.top * zoom), QPoint(r.right() * zoom - 1, r.bottom() * zoom - 1)})
                clickAt(at);
            const Handler h = definitionOf(id).handler;
            EXPECT_EQ(form.handled, (std::vector<Handler>{h, h})) << form[id].name() << " at " << zoom;
            if (id == ElementId::Panel7) {
                EXPECT_FALSE(form.Timer1.Enabled);
            }
        }
        form.handled.clear();
        clickAt({254 * zoom + zoom - 1, 279 * zoom + zoom - 1});  // Button5's bottom-right layout pixel
        clickAt({242 * zoom, 312 * zoom});                        // Button3's top-left
        clickAt({241 * zoom + zoom - 1, 312 * zoom});             // just left of Button3: the scene
        EXPECT_EQ(form.handled, (std::vector<Handler>{Handler::Button5Click, Handler::Button3Click})) << zoom;
        key(Qt::Key_Tab);
        form.handled.clear();
        key(Qt::Key_Space);
        EXPECT_EQ(form.handled.size(), 1u) << "the focus and its keys work at " << zoom;
    }
}

TEST_F(ZoomTest, TheSceneIsCompositedAtTheZoomAndTheLayoutPictureStaysTheSame) {
    startAndTick(25);
    const QImage atOne = window.grabScene(1);
    for (int zoom : {2, 3}) {
        window.setZoom(zoom);
        window.resize(633 * zoom, 377 * zoom);
        window.tick();
        window.setZoom(1);
        const QImage reference = window.grabScene(1);
        window.setZoom(zoom);
        const QImage picture = window.grabScene(1);
        EXPECT_EQ(picture, reference) << "the layout picture does not depend on the zoom " << zoom;
        if (picture != reference) {
            picture.save(QString(KOVAREX_TEST_OUTPUT "/classroom_picture_%1.png").arg(zoom));
            reference.save(QString(KOVAREX_TEST_OUTPUT "/classroom_reference_%1.png").arg(zoom));
        }
        const QImage shown = window.scene()->grab().toImage();
        const Bitmap expected = compositeScene(form, zoom);
        int differences = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                if (underAWidget(form, x / zoom, y / zoom)) continue;
                const Rgb c = expected.at(x, y);
                differences += shown.pixelColor(x, y) != QColor(c.r, c.g, c.b);
            }
        EXPECT_EQ(differences, 0) << zoom;
    }
    EXPECT_NE(atOne, window.grabScene(1)) << "the ticks in between moved the stripes";
}

TEST_F(ZoomTest, BevelsAreWholeBlocks) {
    window.setZoom(2);
    const QImage shown = window.grab().toImage();
    const Rect r = form.windowRect(ElementId::Panel3);  // raised, three rings
    for (int dx = 0; dx < 6; ++dx) EXPECT_EQ(shown.pixelColor(2 * r.left + dx, 2 * (r.top + 12)), QColor(255, 255, 255)) << dx;
    for (int dx = 1; dx <= 6; ++dx)
        EXPECT_EQ(shown.pixelColor(2 * r.right() - dx, 2 * (r.top + 12)), QColor(128, 128, 128)) << dx;
}

TEST_F(ZoomTest, FullScreenTakesTheLargestZoomThatFitsCentredAndComesBack) {
    window.setManualClock(true);
    window.setZoom(2);
    window.setFullScreenFit(true);
    QCoreApplication::processEvents();
    const QSize screen = window.screen()->geometry().size();
    const int zoom = largestZoomThatFits({633, 377}, screen);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.zoom(), zoom);
    EXPECT_EQ(window.size(), screen);
    const QPoint corner = window.scene()->mapTo(&window, QPoint(0, 0));
    // Centred, to the pixel that an odd difference leaves over.
    EXPECT_LE(std::abs(2 * corner.x() + 633 * zoom - window.width()), 1);
    EXPECT_LE(std::abs(2 * corner.y() + 377 * zoom - window.height()), 1);
    // A click still lands on its element.
    const Rect r = form.windowRect(ElementId::Panel3);
    clickAt(corner + QPoint((r.left + r.width / 2) * zoom, (r.top + r.height / 2) * zoom));
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel3Click});

    key(Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.zoom(), 2);
    EXPECT_EQ(window.scene()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
}

}  // namespace
}  // namespace kovarex::test
