/*
 * Checks what the START/STOP panel does to a form: which pictures show, and which values are reset
 * or kept. Panel7 toggles between the two states, so a second click stops and a third starts
 * again. START sets Phase to 1 and shows the overlays with the levels as they are; new levels come
 * with the next tick.
 */
#include <gtest/gtest.h>

#include "form_probe.h"

namespace kovarex {
namespace {

using test::el;

// The same pictures as the Panel2 row of kModes in the mode tests.
const std::set<std::string> kIdleScene{"Image4", "Image3", "Image5", "Image52", "Image57", "Image64", "Image73",
                                       "Image76"};

TEST(Start, FirstStartShowsOnlyTheFixedOverlaysCrossingsAndUprightNeedles) {
    TForm1 f;
    f.click(ElementId::Panel7);
    test::expectStartStopLook(f, true);
    EXPECT_EQ(f.Phase, 1);
    EXPECT_EQ(f.Levels, CurrentLevels{});  // START applies the levels, it does not compute them
    for (const char* name : {"Image1", "Image12", "Image18", "Image6", "Image35", "Image2"}) {
        EXPECT_TRUE(el(f, name).visible()) << name;
        // An overlay's smaller side is its thickness, whichever way it runs. With levels of 0 it
        // is visible but covers nothing.
        EXPECT_EQ(std::min(el(f, name).width(), el(f, name).height()), 0) << name;
    }
    EXPECT_TRUE(el(f, "Image8").visible());
    EXPECT_TRUE(el(f, "Image9").visible());
    EXPECT_EQ(el(f, "Image7").height(), 4);
    EXPECT_EQ(el(f, "Image29").height(), 4);
    for (const char* hidden : {"Image10", "Image11", "Image14", "Image15", "Image16", "Image17", "Image22", "Image64",
                               "Image65", "Image67", "Image72", "Image73"})
        EXPECT_FALSE(el(f, hidden).visible()) << hidden;
    EXPECT_TRUE(el(f, "Image66").visible());
    EXPECT_TRUE(el(f, "Image71").visible());
}

TEST(Stop, ReturnsTheIdlePictureAndKeepsPhaseLevelsAndGeometry) {
    TForm1 f;
    f.click(ElementId::Panel7);
    test::tick(f, 15);
    const int phaseBefore = f.Phase;
    const CurrentLevels levelsBefore = f.Levels;
    const Rect overlay = el(f, "Image1").bounds();
    // Set by hand so that the reset by STOP can be seen.
    f.SourceTick = 7;
    f.click(ElementId::Panel7);
    test::expectStartStopLook(f, false);
    EXPECT_EQ(test::visiblePictures(f), kIdleScene);
    EXPECT_EQ(f.Phase, phaseBefore);
    EXPECT_EQ(f.Levels, levelsBefore);
    EXPECT_EQ(el(f, "Image1").bounds(), overlay);
    EXPECT_EQ(f.SourceTick, 0);
    // Phase would move on if the timer still ran.
    test::tick(f, 3);  // a stopped timer does not tick
    EXPECT_EQ(f.Phase, phaseBefore);
}

TEST(Stop, ThenStartReplaysTheTransientWithTheLastStateThicknessFirst) {
    TForm1 f;
    f.click(ElementId::Panel7);
    test::tick(f, 15);  // T1 conducting
    f.click(ElementId::Panel7);
    f.click(ElementId::Panel7);
    EXPECT_EQ(f.Phase, 1);
    EXPECT_EQ(el(f, "Image1").height(), 4);  // the stopped state's LevelR1, until the first tick
    EXPECT_EQ(el(f, "Image1").left(), 205);
    EXPECT_TRUE(el(f, "Image66").visible());
    test::tick(f);
    EXPECT_EQ(f.Phase, 2);
    // The first tick computes levels for the transient, which replace the 4 left from the stopped
    // state.
    EXPECT_EQ(f.Levels, (CurrentLevels{2, 2, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace kovarex
