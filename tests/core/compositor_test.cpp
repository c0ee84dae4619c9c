#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "form_probe.h"
#include "scene/compositor.h"
#include "scene/stripes.h"

namespace kovarex {
namespace {

constexpr Rgb kGround{10, 20, 30};
constexpr Rgb kInk{200, 0, 0};

// A 3 x 2 bitmap whose bottom-left pixel (the colour key) is white.
Bitmap fixture() {
    Bitmap b(3, 2, kInk);
    b.set(0, 1, palette::white);
    b.set(2, 1, palette::white);
    b.set(1, 0, Rgb{255, 255, 254});  // near-white is not the key
    return b;
}

Bitmap canvas() { return Bitmap(6, 5, kGround); }

TEST(DrawPicture, OpaquePaintsEveryBitmapPixelInsideTheElement) {
    Bitmap target = canvas();
    drawPicture(fixture(), {1, 1, 3, 2}, false, {0, 0, 6, 5}, target);
    EXPECT_EQ(target.at(1, 1), kInk);
    EXPECT_EQ(target.at(2, 1), (Rgb{255, 255, 254}));
    EXPECT_EQ(target.at(1, 2), palette::white);
    EXPECT_EQ(target.at(0, 0), kGround);
    EXPECT_EQ(target.at(4, 1), kGround);
}

TEST(DrawPicture, TransparentSkipsExactlyTheBottomLeftColour) {
    Bitmap target = canvas();
    drawPicture(fixture(), {1, 1, 3, 2}, true, {0, 0, 6, 5}, target);
    EXPECT_EQ(target.at(1, 2), kGround);                 // white: the key
    EXPECT_EQ(target.at(3, 2), kGround);                 // white elsewhere too
    EXPECT_EQ(target.at(2, 1), (Rgb{255, 255, 254}));    // near-white stays
    EXPECT_EQ(target.at(2, 2), kInk);
}

TEST(DrawPicture, ClipsToTheElementAndLeavesTheRestOfALargerElementUnpainted) {
    Bitmap smaller = canvas();
    drawPicture(fixture(), {0, 0, 2, 1}, false, {0, 0, 6, 5}, smaller);
    EXPECT_EQ(smaller.at(0, 0), kInk);
    EXPECT_EQ(smaller.at(2, 0), kGround);  // cut at the right edge
    EXPECT_EQ(smaller.at(0, 1), kGround);  // cut at the bottom edge

    Bitmap larger = canvas();
    drawPicture(fixture(), {0, 0, 5, 4}, false, {0, 0, 6, 5}, larger);
    EXPECT_EQ(larger.at(2, 1), palette::white);
    EXPECT_EQ(larger.at(3, 0), kGround);  // beyond the bitmap: what lies beneath shows
    EXPECT_EQ(larger.at(0, 2), kGround);
}

TEST(DrawPicture, ZeroSizeAndOutsideTheClipDrawNothing) {
    for (Rect r : {Rect{1, 1, 0, 2}, Rect{1, 1, 3, 0}}) {
        Bitmap target = canvas();
        drawPicture(fixture(), r, false, {0, 0, 6, 5}, target);
        EXPECT_EQ(target, canvas());
    }
    Bitmap target = canvas();
    drawPicture(fixture(), {0, 0, 3, 2}, false, {1, 0, 1, 1}, target);
    EXPECT_EQ(target.at(1, 0), (Rgb{255, 255, 254}));
    EXPECT_EQ(target.at(0, 0), kGround);
}

// Scene tests at every scale: at scale k each layout pixel is k x k pixels.
class SceneComposite : public ::testing::TestWithParam<int> {
protected:
    // The colour of every pixel of layout pixel (x, y), or nothing when they differ.
    std::optional<Rgb> pixel(const Bitmap& scene, int x, int y) const {
        const Rgb first = scene.at(x * k_, y * k_);
        for (int dy = 0; dy < k_; ++dy)
            for (int dx = 0; dx < k_; ++dx)
                if (!(scene.at(x * k_ + dx, y * k_ + dy) == first)) return std::nullopt;
        return first;
    }

    const int k_ = GetParam();
};

TEST_P(SceneComposite, IsTheLayoutTimesTheScale) {
    TForm1 f;
    const Bitmap scene = compositeScene(f, k_);
    EXPECT_EQ(scene.width(), kSceneRect.width * k_);
    EXPECT_EQ(scene.height(), kSceneRect.height * k_);
}

TEST_P(SceneComposite, HiddenPicturesDrawNothingAndLaterPicturesLieOnTop) {
    TForm1 f;
    const Bitmap idle = compositeScene(f, k_);
    f[ElementId::Image30].setVisible(false);  // already hidden: a no-op
    EXPECT_EQ(compositeScene(f, k_), idle);

    // Image10 (blue) comes after Image1 (red) and covers it exactly.
    for (ElementId id : {ElementId::Image1, ElementId::Image10}) {
        f[id].setLeft(250);
        f[id].setWidth(40);
        f[id].setVisible(true);
    }
    Bitmap both = compositeScene(f, k_);
    EXPECT_EQ(pixel(both, 250, 25), palette::blue);
    EXPECT_EQ(pixel(both, 257, 26), palette::blue);   // the last of 8 coloured pixels
    EXPECT_EQ(pixel(both, 258, 25), palette::white);  // the white half of the stripe period
    EXPECT_EQ(pixel(both, 266, 25), palette::blue);   // the next period
    f[ElementId::Image10].setVisible(false);
    Bitmap red = compositeScene(f, k_);
    EXPECT_EQ(pixel(red, 250, 25), palette::red);
    f[ElementId::Image1].setVisible(false);
    EXPECT_EQ(compositeScene(f, k_), idle);
}

// After each event the invalidated rectangles, recomposited at scale k into the
// picture of the event before, give the picture of a full composite: nothing
// that changes is left out of the rectangles, at any scale.
TEST_P(SceneComposite, RecompositingTheInvalidatedRectanglesMatchesAFullComposite) {
    TForm1 f;
    Bitmap incremental = compositeScene(f, k_);
    f.takeChanges();
    auto check = [&](const char* event) {
        for (const Rect& r : f.takeChanges().dirty) composite(f, r, incremental, k_);
        ASSERT_EQ(incremental, compositeScene(f, k_)) << event;
    };
    f.click(ElementId::Panel4);  // shows plots and paints the traces
    check("shaper selected");
    f.click(ElementId::Panel7);
    check("START");
    for (int i = 0; i < 12; ++i) {  // the stripes' whole period of 8 ticks and more
        f.timerTick();
        check("shaper tick");
    }
    f.click(ElementId::Panel2);
    check("positive pulses selected");
    f.click(ElementId::Panel7);
    check("START");
    for (int i = 0; i < 14; ++i) {
        f.timerTick();
        check("pulse tick");
    }
    f.click(ElementId::Button5);
    f.timerTick();
    check("trigger and tick");
}

TEST_P(SceneComposite, PaintBoxDrawsItsPolylineWithATwoPixelPenOverThePictures) {
    TForm1 f;
    f.click(ElementId::Panel4);  // shaper: flat input at Y 28, output at Y 56
    f.takeChanges();
    const Bitmap scene = compositeScene(f, k_);
    const Rgb clBlue = rgbOf(NamedColor::clBlue);
    const Rect box1 = f.windowRect(ElementId::PaintBox1);
    for (int x : {1, 70, 144}) {
        EXPECT_EQ(pixel(scene, box1.left + x, box1.top + 28), clBlue) << x;
        EXPECT_EQ(pixel(scene, box1.left + x, box1.top + 27), clBlue) << x;
        EXPECT_NE(pixel(scene, box1.left + x, box1.top + 29), clBlue) << x;
        EXPECT_NE(pixel(scene, box1.left + x, box1.top + 26), clBlue) << x;
    }
    const Rect box2 = f.windowRect(ElementId::PaintBox2);
    EXPECT_EQ(pixel(scene, box2.left + 50, box2.top + 56), clBlue);
    EXPECT_NE(pixel(scene, box2.left + 50, box2.top + 54), clBlue);
    EXPECT_NE(pixel(scene, box2.left + 145, box2.top + 56), clBlue);  // the line ends at X 144
}

// The stripe bitmaps at scale k: every length of the pattern k times as long,
// the 97th and last coloured stripe ending at 1543 (1x) and white after it.
TEST_P(SceneComposite, StripeBitmapsAreTheirPatternTimesTheScale) {
    const int k = k_;
    const Bitmap horizontal = makeStripes(StripeAxis::Horizontal, 3000, palette::red, 97, k);
    const Bitmap vertical = makeStripes(StripeAxis::Vertical, 1552, palette::blue, 97, k);
    ASSERT_EQ(horizontal.width(), 3000 * k);
    ASSERT_EQ(horizontal.height(), 15 * k);
    ASSERT_EQ(vertical.width(), 15 * k);
    ASSERT_EQ(vertical.height(), 1552 * k);
    const struct {
        int at;
        bool coloured;
    } kAlong[] = {{0, true}, {8 * k - 1, true}, {8 * k, false}, {16 * k - 1, false}, {16 * k, true},
                  {1536 * k - 1, false}, {1536 * k, true}, {1544 * k - 1, true}, {1544 * k, false}};
    for (const auto& a : kAlong)
        for (int across : {0, 15 * k - 1}) {
            EXPECT_EQ(horizontal.at(a.at, across), a.coloured ? palette::red : palette::white) << a.at;
            EXPECT_EQ(vertical.at(across, a.at), a.coloured ? palette::blue : palette::white) << a.at;
        }
}

INSTANTIATE_TEST_SUITE_P(Scales, SceneComposite, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });

}  // namespace
}  // namespace kovarex
