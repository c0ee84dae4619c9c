// Runs at the device pixel ratio that QT_SCALE_FACTOR asks for before the
// application starts; ctest runs it at 2, 3, 1.5 and 0.5.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "scene/compositor.h"
#include "support/shown_window.h"
#include "desktop/window/bitmap_image.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "scaling/scaled_scene.h"

namespace kovarex::test {
namespace {

qreal askedRatio() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

// The device pixels that a window rectangle covers, at least in part.
QRect deviceCover(const Rect& r, qreal ratio) {
    const int left = static_cast<int>(std::floor(r.left * ratio));
    const int top = static_cast<int>(std::floor(r.top * ratio));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(r.right() * ratio)) - 1,
                                           static_cast<int>(std::ceil(r.bottom() * ratio)) - 1));
}

bool nearAWidget(const Form& form, QPoint device, qreal ratio) {
    for (ElementId id : kWidgetsOverTheScene)
        if (deviceCover(form.windowRect(id), ratio).contains(device)) return true;
    return false;
}

// What the scene must show at device pixel (x, y), where that is determined:
// a device pixel within one scene pixel shows its colour; scaled down by a
// whole factor, a device pixel mixes the block of scene pixels it covers.
// Device pixels that straddle scene pixels when scaled up may show either.
std::optional<QColor> expectedAt(const Bitmap& scene, int x, int y, qreal ratio) {
    const int x0 = static_cast<int>(std::floor(x / ratio));
    const int y0 = static_cast<int>(std::floor(y / ratio));
    const int x1 = static_cast<int>(std::ceil((x + 1) / ratio)) - 1;
    const int y1 = static_cast<int>(std::ceil((y + 1) / ratio)) - 1;
    if (x1 >= scene.width() || y1 >= scene.height()) return std::nullopt;
    if (x0 == x1 && y0 == y1) return toQColor(scene.at(x0, y0));
    if (ratio >= 1 || 1 / ratio != std::floor(1 / ratio)) return std::nullopt;
    int r = 0, g = 0, b = 0, n = 0;
    for (int sy = y0; sy <= y1; ++sy)
        for (int sx = x0; sx <= x1; ++sx, ++n) {
            r += scene.at(sx, sy).r;
            g += scene.at(sx, sy).g;
            b += scene.at(sx, sy).b;
        }
    return QColor(r / n, g / n, b / n);
}

bool closeTo(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ScaledWindow : public ShownWindow {
protected:
    const qreal ratio = askedRatio();
};

TEST_F(ScaledWindow, ScreenHasTheAskedRatioAndWindowKeepsItsLayoutSize) {
    ASSERT_GT(ratio, 0) << "QT_SCALE_FACTOR is not set";
    ASSERT_EQ(window.devicePixelRatio(), ratio);
    // Below 1 the window can only stand on whole device pixels.
    const int slack = ratio < 1 ? static_cast<int>(std::ceil(1 / ratio)) - 1 : 0;
    const QRect frame = window.frameGeometry();
    const QRect stored(194, 125, 646, 412);
    for (auto [edge, shown, wanted] : {std::tuple{"left", frame.left(), stored.left()},
                                       std::tuple{"top", frame.top(), stored.top()},
                                       std::tuple{"width", frame.width(), stored.width()},
                                       std::tuple{"height", frame.height(), stored.height()}})
        EXPECT_LE(std::abs(shown - wanted), slack) << edge << " " << shown;
    EXPECT_EQ(window.widgetFor(ElementId::Panel9)->size(), QSize(633, 377));
}

// At a whole ratio the scene is composited at that scale and shown 1:1; below 1
// it is the 1x scene scaled down.
TEST_F(ScaledWindow, EveryScenePixelShowsInTheDevicePixelsItCovers) {
    const int scale = compositeScaleFor(ratio);
    if (ratio > 1 && scale != ratio) GTEST_SKIP() << "fractional ratios are scaled down from the next whole scale";
    const QImage grabbed = window.grab().toImage();
    ASSERT_EQ(grabbed.size(), (QSizeF(window.size()) * ratio).toSize());
    const Bitmap scene = compositeScene(form, scale);
    // Scaled down, the mix may round either way.
    const int tolerance = ratio < 1 ? 2 : 0;
    int checked = 0;
    int mismatches = 0;
    for (int y = 0; y < grabbed.height(); ++y)
        for (int x = 0; x < grabbed.width(); ++x) {
            if (nearAWidget(form, {x, y}, ratio)) continue;
            const std::optional<QColor> expected = expectedAt(scene, x, y, ratio / scale);
            if (!expected) continue;
            ++checked;
            if (!closeTo(grabbed.pixelColor(x, y), *expected, tolerance)) ++mismatches;
        }
    EXPECT_GT(checked, grabbed.width() * grabbed.height() / 3) << "most device pixels are checked";
    EXPECT_EQ(mismatches, 0);
}

// At a fractional ratio above 1 the scene is composited at the next whole scale
// and scaled down smoothly: it lies close to that composite resampled (the
// painter's filter and a resampling differ a little), closer than the 1x scene
// enlarged pixel by pixel, whose lines come out 1 or 2 pixels wide, does.
TEST_F(ScaledWindow, FractionalRatiosShowTheNextScaleScaledDown) {
    const int scale = compositeScaleFor(ratio);
    if (ratio < 1 || scale == ratio) GTEST_SKIP() << "not a fractional ratio above 1";
    const QImage grabbed = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize device = (QSizeF(633, 377) * ratio).toSize();
    const QImage smooth = toQImage(compositeScene(form, scale))
                              .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage blocky = toQImage(compositeScene(form)).scaled(device).convertToFormat(QImage::Format_RGB32);
    const auto meanDifference = [&](const QImage& shown, const QImage& expected) {
        long long sum = 0;
        long long n = 0;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) {
                if (nearAWidget(form, {x, y}, ratio)) continue;
                const QRgb a = shown.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                n += 3;
            }
        return static_cast<double>(sum) / static_cast<double>(n);
    };
    const double shownFromSmooth = meanDifference(grabbed, smooth);
    EXPECT_LT(shownFromSmooth, 2.5) << "mean absolute difference per channel";
    EXPECT_LT(shownFromSmooth, meanDifference(blocky, smooth));
}

// The bevel's three rings of layout pixels and the face inside them: every
// device pixel that lies wholly in one of the two shows its colour.
TEST_F(ScaledWindow, BevelsCoverTheDevicePixelsOfTheirLayoutPixels) {
    const QImage grabbed = window.grab().toImage();
    const Rect r = form.windowRect(ElementId::Panel7);
    const int rings = definitionOf(ElementId::Panel7).bevelWidth;
    const int row = static_cast<int>((r.top + 12) * ratio);
    int ringPixels = 0;
    for (int x = static_cast<int>(r.left * ratio); x < (r.left + rings + 4) * ratio; ++x) {
        const qreal from = x / ratio;
        const qreal to = (x + 1) / ratio;
        if (from >= r.left && to <= r.left + rings) {
            EXPECT_EQ(grabbed.pixelColor(x, row), QColor(255, 255, 255)) << "ring at device column " << x;
            ++ringPixels;
        } else if (from >= r.left + rings) {
            EXPECT_EQ(grabbed.pixelColor(x, row), QColor(240, 240, 240)) << "face at device column " << x;
        }
    }
    EXPECT_GE(ringPixels, 1);
}

TEST_F(ScaledWindow, NoPanelIsLeftUnpainted) {
    const QImage grabbed = window.grab().toImage();
    for (ElementId id : {ElementId::Panel1, ElementId::Panel7, ElementId::Panel2, ElementId::Panel3, ElementId::Panel6,
                         ElementId::Panel8, ElementId::Panel4, ElementId::Panel5}) {
        const QRect device = deviceCover(form.windowRect(id), ratio);
        int face = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                face += grabbed.pixelColor(x, y) == toQColor(rgbOf(form[id].color()));
        EXPECT_GT(face, device.width() * device.height() / 3) << form[id].name();
    }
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
    clickAt({266, 291});  // Button5's bottom-right pixel
    clickAt({242, 312});  // Button3's top-left pixel
    EXPECT_EQ(form.handled, (std::vector<Handler>{Handler::Button5Click, Handler::Button3Click}));
}

// The region of every paint the scene widget receives.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The layout box around the pixels of the layout rectangle `r` that differ
// between two scenes composited at scale k; empty when none do.
QRect changedBox(const Bitmap& before, const Bitmap& after, const Rect& r, int k) {
    QRect box;
    const Rect device = scaled(intersect(r, kSceneRect), k);
    for (int y = device.top; y < device.bottom(); ++y)
        for (int x = device.left; x < device.right(); ++x)
            if (!(before.at(x, y) == after.at(x, y))) box |= QRect(x / k, y / k, 1, 1);
    return box;
}

// A tick repaints what it changed and no more where the scene is drawn 1:1; at
// a fractional ratio, and below 1, the picture is scaled down smoothly, so the
// device pixels just outside a change mix it in and are repainted too. The
// shaper's plot boxes are invalidated whole on every tick while their traces
// move by a few pixels: only the box around those is repainted.
TEST_F(ScaledWindow, ATickRepaintsWhatItChangedAndWhereScaledDownAPixelAround) {
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    clickAt(centreOf(ElementId::Panel7));
    for (int i = 0; i < 3; ++i) window.tick();
    QApplication::processEvents();
    const Bitmap before = window.scene()->pixels();
    PaintedRegion painted(window.scene());
    window.tick();
    QApplication::processEvents();
    const int k = window.scene()->compositeScale();
    const bool oneToOne = k == ratio;
    QRegion invalidated;
    QRegion changed;
    for (const Rect& r : window.lastChanges().dirty) {
        const Rect layout = intersect(r, kSceneRect);
        invalidated += toQRect(layout);
        // Small areas (the stripes' strips) are repainted whole.
        const QRect box = layout.width * layout.height < ScaledScene::kNarrowedArea
                              ? toQRect(layout)
                              : changedBox(before, window.scene()->pixels(), r, k);
        if (!box.isEmpty()) changed += oneToOne ? box : box.adjusted(-1, -1, 1, 1);
    }
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_FALSE((invalidated - changed).isEmpty()) << "the plot boxes changed only in part";
    QRegion covered = changed & window.scene()->rect();
    for (ElementId id : kWidgetsOverTheScene) covered -= toQRect(form.windowRect(id));
    EXPECT_EQ(painted.region & covered, covered) << "every changed pixel is repainted";
    EXPECT_TRUE((painted.region - changed).isEmpty()) << "nothing else is";
}

}  // namespace
}  // namespace kovarex::test
