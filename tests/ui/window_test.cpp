/*
 * Compares what the main window shows with the state of the form behind it: position, colours,
 * bevels, captions, icon and timer. Window tests act by clicks, ticks or direct writes to the
 * form, then read widget properties or grab the picture and compare pixels. A direct write to
 * Timer1 reaches the Qt timer when syncWithForm is called. The tests for regions, client size and
 * fonts need no window.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <random>

#include "scene/compositor.h"
#include "support/shown_window.h"
#include "desktop/window/fonts.h"
#include "desktop/window/label_widget.h"
#include "desktop/window/panel_widget.h"
#include "desktop/window/picture_maker.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/window_geometry.h"

namespace kovarex::test {
namespace {

// The two bevel colours. A raised panel has white at the top and left and grey at the bottom and
// right; a sunken one swaps them.
const QColor kWhite(255, 255, 255);
const QColor kShadow(128, 128, 128);

QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

QColor sceneColor(const Bitmap& scene, int x, int y) {
    const Rgb c = scene.at(x, y);
    // Built from three channels, the colour is fully opaque. QColor's comparison includes alpha,
    // so a grabbed pixel must be opaque too.
    return {c.r, c.g, c.b};
}

// Compares the grabbed scene (scale 1) with a full composite of the form's state
// wherever no child widget covers the scene; returns the number of differences.
int differencesFromComposite(const Form& form, const QImage& grabbed, int scale = 1) {
    const Bitmap expected = compositeScene(form, scale);
    int differences = 0;
    // Pixels are walked at the composite's scale, while the widget test works in layout pixels,
    // hence the division: at scale 3, pixel 7 belongs to layout pixel 2. Differences are counted
    // rather than checked one by one, so a bad picture gives one failure instead of thousands.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!underAWidget(form, x / scale, y / scale) && pixel(grabbed, x, y) != sceneColor(expected, x, y))
                ++differences;
    return differences;
}

// The repaint region is handed to Qt already banded: it must be exactly the
// region Qt would have built itself, or later unions and clips go wrong.
TEST(RepaintRegion, IsTheRegionQtBuildsFromTheSameRectangles) {
    // The fixed seed gives the same rectangles in each run, so a failing round can be repeated.
    std::mt19937 random(11);
    const auto draw = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        std::vector<Rect> rects;
        // Gives 1 to 16 rectangles, since the loop includes 0. The added 1 keeps widths and
        // heights above zero, and many rectangles overlap or touch, which is where banding gets
        // difficult.
        for (int i = draw(16); i >= 0; --i) rects.push_back({draw(600), draw(360), 1 + draw(60), 1 + draw(40)});
        QRegion built;
        for (const Rect& r : rects) built += toQRect(r);
        const QRegion handed = toQRegion(rects);
        ASSERT_EQ(handed, built) << "round " << round;
        // A further union works from the bands and bounds stored in the region, so it shows that
        // the region can be built upon and not merely that it compares equal.
        ASSERT_EQ(handed.united(QRect(100, 100, 50, 50)), built.united(QRect(100, 100, 50, 50))) << "round " << round;
    }
}

using WindowTest = ShownWindow;

TEST_F(WindowTest, OpensWithCaptionPlaceAndSizeAndTheWholeSceneVisible) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kovarex"));
    // The offscreen platform draws a thin frame: the client gives way so that the
    // outer size stays the stored one.
    EXPECT_EQ(window.frameGeometry(), QRect(194, 125, 646, 412));
    // The frame takes its share of the 646 pixels, so the client area must be narrower than the
    // outer window.
    EXPECT_LT(window.width(), 646);
    EXPECT_EQ(window.widgetFor(ElementId::Panel9)->geometry(), QRect(0, 0, 633, 377));
    // geometry() is relative to the parent widget; this checks the position in the window itself.
    EXPECT_EQ(window.widgetFor(ElementId::Panel9)->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_FALSE(window.findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
}

TEST_F(WindowTest, LargerWindowCentresTheSceneOnWhiteSmallerOneScrolls) {
    // Leaves 900 - 633 = 267 pixels of slack across and 600 - 377 = 223 down, which puts 134
    // before the scene and 133 after it, and 112 above and 111 below.
    window.resize(900, 600);
    // Lets the resize and the layout that follows it take effect before positions are read.
    QCoreApplication::processEvents();
    // An odd pixel of slack goes before the scene.
    EXPECT_EQ(window.widgetFor(ElementId::Panel9)->mapTo(&window, QPoint(0, 0)), QPoint(134, 112));
    const QImage large = window.grab().toImage();
    // The scene covers columns 134 to 766 and rows 112 to 488, so these points lie above it, below
    // it to the left, below it to the right, and beside it.
    for (QPoint p : {QPoint(700, 100), QPoint(100, 500), QPoint(890, 590), QPoint(800, 300)})
        EXPECT_EQ(pixel(large, p.x(), p.y()), kWhite) << p.x() << "," << p.y();

    window.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
    // The scene keeps its full size and is scrolled, not shrunk to fit.
    EXPECT_EQ(window.widgetFor(ElementId::Panel9)->size(), QSize(633, 377));
}

TEST(WindowGeometry, ClientSizeKeepsTheOuterSizeButNeverHidesTheScene) {
    struct Case {
        QMargins frame;
        QSize client;
    };
    const QSize outer(646, 412);
    const QSize scene(633, 377);
    // Margins are left, top, right, bottom. The second frame leaves 646 - 8 = 638 by 412 - 34 =
    // 378, which still holds the scene. The third would leave 626 by 362, less than the scene both
    // ways, so the scene's size is used and the outer window grows.
    for (const Case& c : {
             Case{{0, 0, 0, 0}, {646, 412}},
             Case{{4, 30, 4, 4}, {638, 378}},
             Case{{10, 40, 10, 10}, {633, 377}},
         })
        EXPECT_EQ(clientSizeFor(outer, c.frame, scene), c.client) << c.frame.top();
}

struct PanelLook {
    ElementId id;
    QColor face;
    bool raised;
    int bevelWidth;
};

// Checks every ring of the bevel along the four edges, the two corners that
// belong to the dark edges, and the face just inside the rings.
void expectPanelLook(const QImage& image, const Form& form, const PanelLook& p) {
    // The scene sits at the window's origin at the opening size, so window coordinates serve
    // directly as image coordinates.
    const Rect r = form.windowRect(p.id);
    const QColor& light = p.raised ? kWhite : kShadow;
    const QColor& dark = p.raised ? kShadow : kWhite;
    const int midX = r.left + 4 + p.bevelWidth;  // clear of the centred caption
    const int midY = r.top + r.height / 2;
    const std::string name(form[p.id].name());
    // Ring 0 is the outermost. right() and bottom() lie one past the last pixel, hence the extra 1
    // in the dark edges.
    for (int ring = 0; ring < p.bevelWidth; ++ring) {
        EXPECT_EQ(pixel(image, midX, r.top + ring), light) << name << " top ring " << ring;
        EXPECT_EQ(pixel(image, r.left + ring, midY), light) << name << " left ring " << ring;
        EXPECT_EQ(pixel(image, midX, r.bottom() - 1 - ring), dark) << name << " bottom ring " << ring;
        EXPECT_EQ(pixel(image, r.right() - 1 - ring, midY), dark) << name << " right ring " << ring;
        EXPECT_EQ(pixel(image, r.right() - 1 - ring, r.top + ring), dark) << name << " top-right corner " << ring;
        EXPECT_EQ(pixel(image, r.left + ring, r.bottom() - 1 - ring), dark) << name << " bottom-left corner " << ring;
    }
    // With a bevel of 3, the pixel at offset 3 from the corner is the first of the face and the
    // one at offset 2, checked next, the last of the rings. Together they fix the bevel's width
    // exactly.
    EXPECT_EQ(pixel(image, r.left + p.bevelWidth, r.top + p.bevelWidth), p.face) << name << " face";
    EXPECT_EQ(pixel(image, r.left + p.bevelWidth - 1, r.top + p.bevelWidth - 1), light) << name << " ring ends";
}

TEST_F(WindowTest, PanelsShowTheirColourAndBevel) {
    const QColor skyBlue(166, 202, 240);
    const QColor silver(192, 192, 192);
    const QColor btnFace(240, 240, 240);
    const QImage image = window.grab().toImage();
    // Panel2 is the one sunken panel because its mode is selected at start.
    for (const PanelLook& p : {
             PanelLook{ElementId::Panel1, skyBlue, true, 1},
             PanelLook{ElementId::Panel7, btnFace, true, 3},
             PanelLook{ElementId::Panel2, silver, false, 3},
             PanelLook{ElementId::Panel3, btnFace, true, 3},
             PanelLook{ElementId::Panel6, btnFace, true, 3},
             PanelLook{ElementId::Panel8, btnFace, true, 3},
             PanelLook{ElementId::Panel4, btnFace, true, 3},
             PanelLook{ElementId::Panel5, btnFace, true, 3},
         })
        expectPanelLook(image, form, p);
}

TEST_F(WindowTest, PanelsFollowTheFormAfterAClick) {
    clickAt(centreOf(ElementId::Panel3));
    // Stops here if the click had no effect, since the pixel checks below would then fail for a
    // misleading reason.
    ASSERT_EQ(form[ElementId::Panel3].color(), NamedColor::clSilver) << "the mode switch did not run";
    const QImage image = window.grab().toImage();
    expectPanelLook(image, form, {ElementId::Panel3, QColor(192, 192, 192), false, 3});
    // The selector that was pressed before must come up again, so the click has to repaint two
    // panels.
    expectPanelLook(image, form, {ElementId::Panel2, QColor(240, 240, 240), true, 3});
}

QString captionShown(const MainWindow& window, ElementId id) {
    const QWidget* w = window.widgetFor(id);
    if (const auto* panel = qobject_cast<const PanelWidget*>(w)) return panel->caption();
    if (const auto* button = qobject_cast<const QPushButton*>(w)) return button->text();
    if (const auto* label = qobject_cast<const LabelWidget*>(w)) return label->caption();
    // Reached for a missing widget as well, because qobject_cast passes null through. The empty
    // result then fails the comparison for an element that has a caption.
    return {};
}

TEST_F(WindowTest, WidgetsShowTheCaptionsOfTheForm) {
    int captioned = 0;
    for (const ElementDef& def : kElements) {
        if (def.caption.empty()) continue;
        // Compares with the stored definitions, not the form's present state, so this must run
        // before a click changes a caption.
        EXPECT_EQ(captionShown(window, form.find(def.name)->id()), toQString(def.caption)) << def.name;
        ++captioned;
    }
    // Guards against a loop that skips elements and so passes without checking them.
    EXPECT_EQ(captioned, 10) << "START, the label, six selectors and two buttons";

    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel7));
    EXPECT_EQ(captionShown(window, ElementId::Panel7), QString::fromUtf8(form[ElementId::Panel7].caption()));
    // Without this, a click that did nothing would pass the check above, with both captions
    // unchanged.
    EXPECT_NE(captionShown(window, ElementId::Panel7), QStringLiteral("START")) << "START did not run";
}

TEST_F(WindowTest, LabelIsDrawnOverTheSkyBlueColumn) {
    const QImage image = window.grab().toImage();
    const Rect r = form.windowRect(ElementId::Label1);
    int skyBlue = 0;
    int dark = 0;
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x) {
            const QColor c = pixel(image, x, y);
            // White would mean that the label paints a background of its own instead of letting
            // the column show through.
            EXPECT_NE(c, kWhite) << x << "," << y;
            skyBlue += c == QColor(166, 202, 240);
            // Smoothed text edges blend into the blue, so dark pixels are counted by a lightness
            // limit on a scale to 255 and not by one exact colour.
            dark += c.lightness() < 80;
        }
    EXPECT_GT(skyBlue, r.width * r.height / 2);
    EXPECT_GT(dark, 20) << "no text";
}

TEST(Fonts, FormFontsResolveToTheirFacesOrMetricTwins) {
    struct Case {
        FontRole role;
        QStringList families;
        int pixelSize;
    };
    for (const Case& c : {
             Case{FontRole::Selector, {"Times New Roman", "Liberation Serif"}, 11},
             Case{FontRole::Caption, {"Times New Roman", "Liberation Serif"}, 13},
             Case{FontRole::Button, {"MS Sans Serif", "Liberation Sans"}, 11},
         }) {
        // QFontInfo describes the font that was actually found, while QFont would just repeat what
        // was asked for.
        const QFontInfo info(fontFor(c.role));
        EXPECT_TRUE(c.families.contains(info.family())) << info.family().toStdString();
        EXPECT_EQ(info.pixelSize(), c.pixelSize);
        EXPECT_TRUE(info.bold());
    }
}

TEST_F(WindowTest, ScenePixelsMatchAFullCompositeAfterClicksAndTicks) {
    PictureMaker pictures(window);
    EXPECT_EQ(differencesFromComposite(form, pictures.grabScene(1)), 0) << "at start";
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    clickAt(centreOf(ElementId::Panel7));
    ASSERT_TRUE(form.Timer1.Enabled) << "START did not run";
    // Many ticks in a row let errors build up: a pixel that an update failed to repaint keeps its
    // old colour and differs from the fresh composite.
    for (int i = 0; i < 30; ++i) window.tick();
    EXPECT_EQ(differencesFromComposite(form, pictures.grabScene(1)), 0) << "shaper running";
    clickAt(centreOf(ElementId::Panel3));
    EXPECT_EQ(differencesFromComposite(form, pictures.grabScene(1)), 0) << "after a mode change";
}

TEST_F(WindowTest, GrabAtAScaleIsTheSceneCompositedAtThatScaleWhateverTheZoom) {
    PictureMaker pictures(window);
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    clickAt(centreOf(ElementId::Panel7));
    for (int i = 0; i < 20; ++i) window.tick();
    // Each of the nine pairs of zoom and scale must give the same picture as a direct composite,
    // so a grab may not depend on how large the window currently shows the scene.
    for (int zoom : {1, 2, 3}) {
        window.setZoom(zoom);
        for (int scale : {1, 2, 3}) {
            const QImage grabbed = pictures.grabScene(scale);
            // The comparison reads pixels by the composite's size, so a grab of another size has
            // to stop the test first.
            ASSERT_EQ(grabbed.size(), QSize(633, 377) * scale);
            EXPECT_EQ(differencesFromComposite(form, grabbed, scale), 0) << "scale " << scale << " at zoom " << zoom;
        }
    }
}

TEST_F(WindowTest, QtTimerMirrorsTimer1) {
    const QTimer& timer = window.timer();
    EXPECT_EQ(timer.interval(), 100);
    EXPECT_FALSE(timer.isActive());

    form.Timer1.Enabled = true;
    form.Timer1.Interval = 250;
    // The writes above change just the form; this call carries them over to the Qt timer.
    window.syncWithForm();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 250);

    window.setManualClock(true);
    EXPECT_FALSE(timer.isActive()) << "a manual clock never lets the timer run";
    // Timer1 stayed enabled in the form meanwhile, so leaving the manual clock restarts the Qt
    // timer without another sync.
    window.setManualClock(false);
    EXPECT_TRUE(timer.isActive());

    form.Timer1.Enabled = false;
    window.syncWithForm();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(WindowTest, TickRunsTheTimerHandlerOnlyWhileTimer1IsEnabled) {
    // Timer1 is disabled at start, so this tick must run no handler.
    window.tick();
    EXPECT_TRUE(form.handled.empty());
    form.Timer1.Enabled = true;
    // Keeps the Qt timer from adding ticks of its own, so that the log holds exactly the two made
    // by hand.
    window.setManualClock(true);
    window.tick();
    window.tick();
    EXPECT_EQ(form.handled, (std::vector<Handler>{Handler::cas, Handler::cas}));
}

TEST_F(WindowTest, WindowShowsTheApplicationIconWithItsTransparency) {
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    // A QIcon may return a smaller pixmap than requested, and the corner positions below hold only
    // for the full size.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(icon.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(icon.pixelColor(16, 16).alpha(), 255);
}

TEST_F(WindowTest, WindowIconCarriesEverySizeDrawn) {
    const QIcon icon = window.windowIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // QIcon can scale a larger picture down to the size asked for, so the pixmap's size alone
        // wouldn't show that this one is really included.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "a transparent corner at " << size;
        EXPECT_EQ(image.pixelColor(size / 2, size / 2).alpha(), 255) << "an opaque middle at " << size;
    }
}

}  // namespace
}  // namespace kovarex::test
