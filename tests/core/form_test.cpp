#include <gtest/gtest.h>

#include "form_probe.h"

namespace kovarex {
namespace {

using test::el;

TEST(FormStartState, EightPicturesAreShown) {
    TForm1 f;
    EXPECT_EQ(test::visiblePictures(f), (std::set<std::string>{"Image4", "Image3", "Image5", "Image52", "Image57",
                                                               "Image66", "Image71", "Image76"}));
    int pictures = 0;
    for (const ElementDef& d : kElements) pictures += d.kind == Kind::Picture;
    EXPECT_EQ(pictures, 49);
}

TEST(FormStartState, ElementNamesAreUniqueAndFoundByName) {
    TForm1 f;
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        ASSERT_EQ(f.find(f[id].name()), &f[id]) << f[id].name();
    }
    EXPECT_EQ(f.find("Panel10"), nullptr);
}

struct StoredControl {
    const char* name;
    Rect bounds;
    const char* caption;
    NamedColor color;
    Bevel bevel;
    Handler handler;
};

TEST(FormStartState, ControlsHaveTheirStoredProperties) {
    using enum NamedColor;
    using enum Bevel;
    const StoredControl rows[] = {
        {"Panel9", {0, 0, 633, 377}, "", clWhite, bvNone, Handler::None},
        {"Panel1", {0, 0, 113, 377}, "", clSkyBlue, bvRaised, Handler::None},
        {"Panel7", {27, 32, 59, 25}, "START", clBtnFace, bvRaised, Handler::Panel7Click},
        {"Panel2", {8, 120, 91, 25}, "kladný impuls", clSilver, bvLowered, Handler::Panel2Click},
        {"Panel3", {8, 160, 91, 25}, "záporný impuls", clBtnFace, bvRaised, Handler::Panel3Click},
        {"Panel6", {8, 200, 91, 25}, "jeden vstup", clBtnFace, bvRaised, Handler::Panel6Click},
        {"Panel8", {8, 240, 91, 25}, "společný vstup", clBtnFace, bvRaised, Handler::Panel8Click},
        {"Panel4", {8, 280, 91, 25}, "tvarovač", clBtnFace, bvRaised, Handler::Panel4Click},
        {"Panel5", {8, 320, 91, 25}, "dělič kmitočtu", clBtnFace, bvRaised, Handler::Panel5Click},
        {"Button5", {242, 267, 25, 25}, "1", clBtnFace, bvNone, Handler::Button5Click},
        {"Button3", {242, 312, 25, 25}, "2", clBtnFace, bvNone, Handler::Button3Click},
    };
    TForm1 f;
    for (const StoredControl& row : rows) {
        SCOPED_TRACE(row.name);
        const Element& e = el(f, row.name);
        EXPECT_EQ(e.bounds(), row.bounds);
        EXPECT_EQ(e.caption(), row.caption);
        EXPECT_EQ(e.color(), row.color);
        EXPECT_EQ(e.bevelOuter(), row.bevel);
        EXPECT_EQ(e.def().handler, row.handler);
        EXPECT_TRUE(e.visible());
    }
    EXPECT_EQ(el(f, "Label1").caption(), "režim:");
    EXPECT_EQ(f.windowRect(ElementId::Panel7), (Rect{27, 32, 59, 25}));
    for (const char* box : {"PaintBox1", "PaintBox2"}) EXPECT_FALSE(el(f, box).visible()) << box;
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_EQ(f.Timer1.Interval, 100);
    EXPECT_EQ(f.Phase, 0);
    EXPECT_EQ(f.SourceTick, 0);
    EXPECT_EQ(f.Levels, CurrentLevels{});
    EXPECT_EQ(f.InputTrace, TraceArray{});
}

TEST(FormStartState, ClickOnAnElementWithoutHandlerRunsNothing) {
    TForm1 f;
    f.processPaints();
    for (const char* name : {"Image4", "Image17", "PaintBox1", "Label1", "Panel1", "Panel9"}) {
        f.click(f.find(name)->id());
        EXPECT_TRUE(f.pendingInvalidation().empty()) << name;
    }
    f.timerTick();  // the timer is stopped
    EXPECT_EQ(f.Phase, 0);
    EXPECT_TRUE(f.pendingInvalidation().empty());
}

TEST(Invalidation, AWriteInvalidatesTheOldAndTheNewRectangle) {
    TForm1 f;
    f.processPaints();
    Element& needle = f[ElementId::Image66];
    needle.setLeft(140);
    EXPECT_EQ(f.processPaints(), (std::vector<Rect>{{136, 168, 25, 33}, {140, 168, 25, 33}}));
    needle.setHeight(10);
    EXPECT_EQ(f.processPaints(), (std::vector<Rect>{{140, 168, 25, 33}, {140, 168, 25, 10}}));
    needle.setVisible(false);
    EXPECT_EQ(f.processPaints(), (std::vector<Rect>{{140, 168, 25, 10}}));
}

TEST(Invalidation, UnchangedValuesHiddenElementsAndZeroSizeInvalidateNothing) {
    TForm1 f;
    f.processPaints();
    f[ElementId::Image66].setLeft(136);
    f[ElementId::Image1].setLeft(300);  // hidden
    f[ElementId::Image1].setVisible(true);
    std::vector<Rect> shown = f.processPaints();
    ASSERT_EQ(shown.size(), 1u);
    f[ElementId::Image1].setHeight(0);
    f[ElementId::Image1].setLeft(310);  // zero thickness: nothing to repaint
    EXPECT_EQ(f.processPaints(), (std::vector<Rect>{shown[0]}));
}

TEST(Invalidation, ChildrenOfTheColumnAreInvalidatedInWindowCoordinates) {
    TForm1 f;
    f.processPaints();
    f[ElementId::Panel7].setCaption("STOP");
    EXPECT_EQ(f.processPaints(), (std::vector<Rect>{{27, 32, 59, 25}}));
}

}  // namespace
}  // namespace kovarex
