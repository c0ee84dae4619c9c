/*
 * Checks the picture a form shows after one of its selector panels is clicked, and which counters
 * that click touches. A table holds one row of expected idle state per selector, and a shared
 * check compares a form with a row, so the switching tests differ only in the clicks and ticks
 * that come first. Forms are built anew for each case, since clicks and ticks leave state behind.
 * The pressed look has its own test, because the active selector is read from it.
 */
#include <gtest/gtest.h>

#include <map>

#include "form_probe.h"
#include "modes/selector_look.h"

namespace kovarex {
namespace {

using test::el;

// A row hides both buttons or shows both: the check reads the Button3 fields only when button5 is
// set.
struct ModeLook {
    const char* selector;
    std::set<std::string> pictures;  // visible pictures of the idle scene
    // Tops checked by picture name, needed where modes share a picture at different heights:
    // Image5 lies at 270 for Panel2 but at 304 for Panel6.
    std::map<std::string, int> tops;
    const char* button5;  // caption, or nullptr when hidden
    int button5Top;
    const char* button3;
    int button3Top;
    bool plots;
};

const std::set<std::string> kPatchesSchematicNeedles{"Image4", "Image52", "Image57", "Image64", "Image73",
                                                     "Image76"};

// Takes the set by value, so the shared names are merged into the row's own copy.
std::set<std::string> with(std::set<std::string> more) {
    more.insert(kPatchesSchematicNeedles.begin(), kPatchesSchematicNeedles.end());
    return more;
}

// Must stay below the shared set: objects in one source file are initialised in the order written,
// and with() reads that set while the table is built. The order of rows matters too, as kModes[1]
// is used as Panel3's row.
const ModeLook kModes[] = {
    {"Panel2", with({"Image5", "Image3"}), {{"Image5", 270}}, "1", 267, "2", 312, false},
    {"Panel3", with({"Image26", "Image3"}), {{"Image26", 275}}, "2", 312, "1", 267, false},
    {"Panel6", with({"Image5", "Image26", "Image27"}), {{"Image5", 304}, {"Image26", 240}}, "+", 312, "-", 267, false},
    {"Panel8", with({"Image5", "Image26", "Image28"}), {{"Image5", 304}, {"Image26", 240}}, "+", 312, "-", 267, false},
    {"Panel4", with({"Image27", "Image30", "Image31"}), {}, nullptr, 0, nullptr, 0, true},
    {"Panel5", with({"Image28", "Image32", "Image31"}), {}, nullptr, 0, nullptr, 0, true},
};

void expectLook(const TForm1& f, const ModeLook& m) {
    // Compares the whole set, so a picture left over from the previous mode fails as surely as a
    // missing one.
    EXPECT_EQ(test::visiblePictures(f), m.pictures);
    for (const auto& [name, top] : m.tops) EXPECT_EQ(el(f, name).top(), top) << name;
    EXPECT_EQ(el(f, "Button5").visible(), m.button5 != nullptr);
    EXPECT_EQ(el(f, "Button3").visible(), m.button3 != nullptr);
    // A hidden button's caption is null in the table and must not reach a string comparison.
    if (m.button5) {
        EXPECT_EQ(el(f, "Button5").caption(), m.button5);
        EXPECT_EQ(el(f, "Button5").top(), m.button5Top);
        EXPECT_EQ(el(f, "Button3").caption(), m.button3);
        EXPECT_EQ(el(f, "Button3").top(), m.button3Top);
        EXPECT_EQ(el(f, "Button5").left(), 242);
    }
    EXPECT_EQ(el(f, "PaintBox1").visible(), m.plots);
    EXPECT_EQ(el(f, "PaintBox2").visible(), m.plots);
    for (const char* s : {"Panel2", "Panel3", "Panel6", "Panel8", "Panel4", "Panel5"}) {
        const bool active = std::string(s) == m.selector;
        EXPECT_EQ(el(f, s).color(), active ? NamedColor::clSilver : NamedColor::clBtnFace) << s;
        EXPECT_EQ(el(f, s).bevelOuter(), active ? Bevel::bvLowered : Bevel::bvRaised) << s;
    }
    EXPECT_EQ(activeSelector(f), el(f, m.selector).id());
}

// Pressed is the whole look: a panel only lowered, or only silver, is not, so
// a reader of the bevel and a reader of the colour cannot tell two stories.
TEST(PressedLook, IsTheLoweredBevelOnSilver) {
    struct Case {
        Bevel bevel;
        NamedColor color;
        bool pressed;
    };
    TForm1 f;
    for (const Case& c : {Case{Bevel::bvLowered, NamedColor::clSilver, true},
                          Case{Bevel::bvLowered, NamedColor::clBtnFace, false},
                          Case{Bevel::bvRaised, NamedColor::clSilver, false},
                          Case{Bevel::bvRaised, NamedColor::clBtnFace, false}}) {
        f[ElementId::Panel3].setBevelOuter(c.bevel);
        f[ElementId::Panel3].setColor(c.color);
        EXPECT_EQ(isPressed(f[ElementId::Panel3]), c.pressed) << nameOf(c.bevel) << " " << nameOf(c.color);
        // Panel2 is pressed from the start, so it wins even in the first case, where Panel3 is
        // pressed as well.
        EXPECT_EQ(activeSelector(f), ElementId::Panel2) << "the first pressed selector of the column";
    }
    // The last case left Panel3 raised and unsilvered, so releasing Panel2 leaves no selector
    // pressed.
    setPressedLook(f[ElementId::Panel2], false);
    EXPECT_EQ(activeSelector(f), ElementId::None);
    setPressedLook(f[ElementId::Panel5], true);
    EXPECT_EQ(activeSelector(f), ElementId::Panel5);
}

TEST(ModeSwitch, EachModeLooksTheSameWhateverModeCameBefore) {
    for (const ModeLook& from : kModes) {
        for (const ModeLook& to : kModes) {
            if (&from == &to) continue;
            SCOPED_TRACE(std::string(from.selector) + " -> " + to.selector);
            TForm1 f;
            f.click(f.find(from.selector)->id());
            f.click(f.find(to.selector)->id());
            expectLook(f, to);
        }
    }
}

TEST(ModeSwitch, AClickOnTheActiveSelectorChangesNothing) {
    TForm1 f;
    f.click(ElementId::Panel2);  // start-up: the upright needles stay
    // The table lists Image64 for every mode, so a fresh form does not yet match Panel2's row and
    // cannot be checked against it.
    EXPECT_TRUE(el(f, "Image66").visible());
    EXPECT_FALSE(el(f, "Image64").visible());

    f.click(ElementId::Panel7);
    test::tick(f, 14);
    const int phase = f.Phase;
    f.click(ElementId::Panel2);
    test::expectStartStopLook(f, true);
    EXPECT_EQ(f.Phase, phase);
    // Image17 is in no idle set, so a reset of the picture would have hidden it.
    EXPECT_TRUE(el(f, "Image17").visible());
}

TEST(ModeSwitch, ASwitchWhileRunningStopsAndResetsThePicture) {
    TForm1 f;
    f.click(ElementId::Panel7);
    test::tick(f, 20);
    const int phase = f.Phase;
    f.SourceTick = 5;
    f.click(ElementId::Panel3);
    test::expectStartStopLook(f, false);
    expectLook(f, kModes[1]);
    EXPECT_EQ(f.Phase, phase);
    EXPECT_EQ(f.SourceTick, 5);  // pulse modes leave the source counter alone
    // The switch kept the old phase; it is the next start that begins again at 1.
    f.click(ElementId::Panel7);
    EXPECT_EQ(f.Phase, 1);
}

TEST(ModeSwitch, SignalModesResetTheSourceCounter) {
    for (ElementId s : {ElementId::Panel4, ElementId::Panel5}) {
        TForm1 f;
        // Any value but 0 would do, so that the reset can be seen.
        f.SourceTick = 9;
        f.click(s);
        EXPECT_EQ(f.SourceTick, 0);
    }
}

}  // namespace
}  // namespace kovarex
