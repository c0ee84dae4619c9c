#include <gtest/gtest.h>

#include "form_probe.h"
#include "scene/compositor.h"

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

TEST(SceneComposite, HiddenPicturesDrawNothingAndLaterPicturesLieOnTop) {
    TForm1 f;
    const Bitmap idle = compositeScene(f);
    f[ElementId::Image30].setVisible(false);  // already hidden: a no-op
    EXPECT_EQ(compositeScene(f), idle);

    // Image10 (blue) comes after Image1 (red) and covers it exactly.
    for (ElementId id : {ElementId::Image1, ElementId::Image10}) {
        f[id].setLeft(250);
        f[id].setWidth(40);
        f[id].setVisible(true);
    }
    Bitmap both = compositeScene(f);
    EXPECT_EQ(both.at(250, 25), palette::blue);
    EXPECT_EQ(both.at(250, 26), palette::blue);
    EXPECT_EQ(both.at(258, 25), palette::white);  // the white half of the stripe period
    f[ElementId::Image10].setVisible(false);
    Bitmap red = compositeScene(f);
    EXPECT_EQ(red.at(250, 25), palette::red);
    f[ElementId::Image1].setVisible(false);
    EXPECT_EQ(compositeScene(f), idle);
}

TEST(SceneComposite, RecompositingTheInvalidatedRectanglesMatchesAFullComposite) {
    TForm1 f;
    Bitmap incremental = compositeScene(f);
    f.processPaints();
    f.click(ElementId::Panel4);  // shows plots and paints the traces
    f.click(ElementId::Panel7);
    test::tick(f, 30);
    const std::vector<Rect> dirty = f.processPaints();
    composite(f, dirty, incremental);
    EXPECT_EQ(incremental, compositeScene(f));
}

TEST(SceneComposite, PaintBoxDrawsItsPolylineWithATwoPixelPenOverThePictures) {
    TForm1 f;
    f.click(ElementId::Panel4);  // shaper: flat input at Y 28, output at Y 56
    f.processPaints();
    const Bitmap scene = compositeScene(f);
    const Rgb clBlue = rgbOf(NamedColor::clBlue);
    const Rect box1 = f.windowRect(ElementId::PaintBox1);
    for (int x : {1, 70, 144}) {
        EXPECT_EQ(scene.at(box1.left + x, box1.top + 28), clBlue) << x;
        EXPECT_EQ(scene.at(box1.left + x, box1.top + 27), clBlue) << x;
        EXPECT_NE(scene.at(box1.left + x, box1.top + 29), clBlue) << x;
        EXPECT_NE(scene.at(box1.left + x, box1.top + 26), clBlue) << x;
    }
    const Rect box2 = f.windowRect(ElementId::PaintBox2);
    EXPECT_EQ(scene.at(box2.left + 50, box2.top + 56), clBlue);
    EXPECT_NE(scene.at(box2.left + 50, box2.top + 54), clBlue);
    EXPECT_NE(scene.at(box2.left + 145, box2.top + 56), clBlue);  // the line ends at X 144
}

}  // namespace
}  // namespace kovarex
