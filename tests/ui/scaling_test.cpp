// Runs with a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set before the
// application starts).
#include <gtest/gtest.h>

#include "scene/compositor.h"
#include "shown_window.h"

namespace kovarex::test {
namespace {

using ScaledWindow = ShownWindow;

bool underAWidget(const Form& form, int x, int y) {
    for (ElementId id : {ElementId::Panel1, ElementId::Button3, ElementId::Button5})
        if (form.windowRect(id).contains(x, y)) return true;
    return false;
}

TEST_F(ScaledWindow, ScreenHasRatioTwoAndWindowKeepsItsLayoutSize) {
    ASSERT_EQ(window.devicePixelRatio(), 2.0);
    EXPECT_EQ(window.frameGeometry(), QRect(194, 125, 646, 412));
    EXPECT_EQ(window.widgetFor(ElementId::Panel9)->size(), QSize(633, 377));
}

TEST_F(ScaledWindow, EveryScenePixelIsAnExactTwoByTwoBlock) {
    const QImage grabbed = window.grab().toImage();
    ASSERT_EQ(grabbed.size(), window.size() * 2);
    const Bitmap scene = compositeScene(form);
    int mismatches = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            if (underAWidget(form, x, y)) continue;
            const Rgb c = scene.at(x, y);
            const QColor expected(c.r, c.g, c.b);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) mismatches += grabbed.pixelColor(2 * x + dx, 2 * y + dy) != expected;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ScaledWindow, BevelsStayWholePixelBlocks) {
    const QImage grabbed = window.grab().toImage();
    const Rect r = form.windowRect(ElementId::Panel7);
    // Three rings of layout pixels are six device pixels of white on the left.
    for (int dx = 0; dx < 6; ++dx)
        EXPECT_EQ(grabbed.pixelColor(2 * r.left + dx, 2 * (r.top + 12)), QColor(255, 255, 255)) << dx;
    EXPECT_EQ(grabbed.pixelColor(2 * r.left + 6, 2 * (r.top + 4)), QColor(240, 240, 240));
}

TEST_F(ScaledWindow, ClicksLandOnTheSameElementsAsAtRatioOne) {
    struct Case {
        ElementId id;
        std::vector<Handler> expected;
    };
    window.setManualClock(true);
    for (const Case& c : {
             Case{ElementId::Panel7, {Handler::Panel7Click}},
             Case{ElementId::Panel6, {Handler::Panel6Click}},
             Case{ElementId::Panel5, {Handler::Panel5Click}},
             Case{ElementId::Image4, {}},
         }) {
        form.handled.clear();
        clickAt(centreOf(c.id));
        EXPECT_EQ(form.handled, c.expected) << form[c.id].name();
    }
    clickAt(centreOf(ElementId::Panel2));
    form.handled.clear();
    clickAt({254, 279});  // Button5's bottom-right pixel
    clickAt({242, 312});  // Button3's top-left pixel
    EXPECT_EQ(form.handled, (std::vector<Handler>{Handler::Button5Click, Handler::Button3Click}));
}

}  // namespace
}  // namespace kovarex::test
