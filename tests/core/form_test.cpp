/*
 * Checks the form through its public calls: the state it starts in, what a click runs, and what
 * takeChanges hands over after writes, clicks and ticks. A changed property marks its element and,
 * where the picture is affected, rectangles to repaint; takeChanges returns these marks and
 * empties them. Tests that measure changes therefore call it once before acting, so that nothing
 * left from construction is counted, and again after a step to read that step alone.
 */
#include <gtest/gtest.h>

#include "form_probe.h"
#include "modes/mode_table.h"
#include "modes/selector_look.h"

namespace kovarex {
namespace {

using test::el;

TEST(FormStartState, EightPicturesAreShown) {
    TForm1 f;
    EXPECT_EQ(test::visiblePictures(f), (std::set<std::string>{"Image4", "Image3", "Image5", "Image52", "Image57",
                                                               "Image66", "Image71", "Image76"}));
    // Counted from the definition table, hidden pictures included: 49 are defined, and the eight
    // above are the ones visible at the start.
    int pictures = 0;
    for (const ElementDef& d : kElements) pictures += d.kind == Kind::Picture;
    EXPECT_EQ(pictures, 49);
}

TEST(FormStartState, ElementNamesAreUniqueAndFoundByName) {
    TForm1 f;
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        // Comparing addresses proves uniqueness too: if two elements shared a name, find could
        // return only one of them and the other would fail here.
        ASSERT_EQ(f.find(f[id].name()), &f[id]) << f[id].name();
    }
    EXPECT_EQ(f.find("Panel10"), nullptr);
}

TEST(FormStartState, EveryElementStartsWithItsStoredProperties) {
    TForm1 f;
    for (const ElementDef& def : kElements) {
        SCOPED_TRACE(def.name);
        const Element& e = el(f, def.name);
        // The element must refer to the table's own entry, not to a copy, which is why the loop
        // takes def by reference.
        EXPECT_EQ(&e.def(), &def);
        EXPECT_EQ(e.bounds(), def.bounds);
        EXPECT_EQ(e.visible(), def.visible);
        EXPECT_EQ(e.caption(), def.caption);
        EXPECT_EQ(e.color(), def.color);
        EXPECT_EQ(e.bevelOuter(), def.bevel);
    }
    // Panel7 sits inside another panel, so its place in the window is checked apart from its
    // stored bounds.
    EXPECT_EQ(f.windowRect(ElementId::Panel7), (Rect{27, 32, 59, 25}));
    EXPECT_FALSE(f.Timer1.Enabled);
    EXPECT_EQ(f.Timer1.Interval, 100);
    EXPECT_EQ(f.Phase, 0);
    EXPECT_EQ(f.SourceTick, 0);
    EXPECT_EQ(f.Levels, CurrentLevels{});
    EXPECT_EQ(f.InputTrace, TraceArray{});
}

TEST(FormStartState, ThePositivePulseModeIsTheOneSelected) {
    TForm1 f;
    for (ElementId s : kSelectors) {
        const bool active = s == ElementId::Panel2;
        EXPECT_EQ(isActive(f, s), active) << f[s].name();
        EXPECT_EQ(f[s].bevelOuter(), active ? Bevel::bvLowered : Bevel::bvRaised) << f[s].name();
    }
    test::expectStartStopLook(f, false);
}

TEST(FormStartState, ClickOnAnElementWithoutHandlerRunsNothing) {
    TForm1 f;
    f.takeChanges();
    for (const char* name : {"Image4", "Image17", "PaintBox1", "Label1", "Panel1", "Panel9"}) {
        // The result of find is used without a check, so the names listed above must exist in the
        // form.
        f.click(f.find(name)->id());
        const FormChanges changes = f.takeChanges();
        EXPECT_TRUE(changes.dirty.empty()) << name;
        EXPECT_TRUE(changes.elements.none()) << name;
    }
    // Called directly, as a late timer event would be; Phase staying 0 shows that a tick does
    // nothing while the timer is disabled.
    f.timerTick();  // the timer is stopped
    EXPECT_EQ(f.Phase, 0);
    const FormChanges changes = f.takeChanges();
    EXPECT_TRUE(changes.dirty.empty());
    EXPECT_TRUE(changes.elements.none());
}

// The shells offer a click on exactly the elements whose click runs a
// handler: the six selectors, START/STOP and the two buttons. A paint box's
// handler paints and is never run by a click.
TEST(Clicks, RunTheHandlerOfTheClickableElementsOnly) {
    // Overriding dispatch records the handler that click picks without running it, so the choice
    // is tested apart from its effects.
    struct RecordingForm : Form {
        std::vector<Handler> handled;
        void dispatch(Handler h) override { handled.push_back(h); }
    };
    using enum ElementId;
    const std::set<ElementId> clickable{Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8, Button3, Button5};
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        const ElementDef& def = definitionOf(id);
        EXPECT_EQ(isClickable(def), clickable.contains(id)) << def.name;
        // A new form for each element keeps the recorded list to that one click.
        RecordingForm f;
        f.click(id);
        EXPECT_EQ(f.handled, isClickable(def) ? std::vector<Handler>{def.handler} : std::vector<Handler>{}) << def.name;
    }
}

TEST(Invalidation, AWriteInvalidatesTheOldAndTheNewRectangle) {
    TForm1 f;
    f.takeChanges();
    Element& needle = f[ElementId::Image66];
    needle.setLeft(140);
    // The old place comes first, then the new one: left goes from 136 to 140. Both are needed, the
    // first to uncover what lay beneath and the second to draw the needle.
    EXPECT_EQ(f.takeChanges().dirty, (std::vector<Rect>{{136, 168, 25, 33}, {140, 168, 25, 33}}));
    needle.setHeight(10);
    EXPECT_EQ(f.takeChanges().dirty, (std::vector<Rect>{{140, 168, 25, 33}, {140, 168, 25, 10}}));
    needle.setVisible(false);
    // Hiding leaves only the old rectangle, since there is no new place to draw.
    EXPECT_EQ(f.takeChanges().dirty, (std::vector<Rect>{{140, 168, 25, 10}}));
}

TEST(Invalidation, UnchangedValuesHiddenElementsAndZeroSizeInvalidateNothing) {
    TForm1 f;
    f.takeChanges();
    // 136 is already the needle's left edge, so this write adds no rectangle.
    f[ElementId::Image66].setLeft(136);
    f[ElementId::Image1].setLeft(300);  // hidden
    f[ElementId::Image1].setVisible(true);
    std::vector<Rect> shown = f.takeChanges().dirty;
    // One rectangle, from setVisible alone; the two writes before it added none. The assertion
    // also guards shown[0] below.
    ASSERT_EQ(shown.size(), 1u);
    f[ElementId::Image1].setHeight(0);
    f[ElementId::Image1].setLeft(310);  // zero thickness: nothing to repaint
    // The two writes leave one rectangle between them: setHeight(0) gives up the old area, its new
    // one is empty, and the move after it has no area at either end.
    EXPECT_EQ(f.takeChanges().dirty, (std::vector<Rect>{shown[0]}));
}

TEST(Invalidation, ChildrenOfTheColumnAreInvalidatedInWindowCoordinates) {
    TForm1 f;
    f.takeChanges();
    f[ElementId::Panel7].setCaption("STOP");
    // A new caption moves nothing, so one rectangle is enough, and it is in window coordinates
    // like the one windowRect gives.
    EXPECT_EQ(f.takeChanges().dirty, (std::vector<Rect>{{27, 32, 59, 25}}));
}

// The shells sync only what a handover names, so a write they miss here is a
// widget that stays stale on screen.
std::vector<std::string> changedNames(const FormChanges& c) {
    std::vector<std::string> names;
    // Walks the ids in order, so the names come out in ElementId order whatever the order of the
    // writes.
    for (int i = 0; i < kElementCount; ++i)
        if (c.elements.test(static_cast<size_t>(i))) names.emplace_back(definitionOf(static_cast<ElementId>(i)).name);
    return names;
}

TEST(ChangeNotification, NamesEveryElementWithAChangedPropertyOnceAndForgetsThem) {
    TForm1 f;
    f.takeChanges();
    f[ElementId::Panel7].setCaption("STOP");
    f[ElementId::Panel7].setCaption("STOP");
    f[ElementId::Panel3].setColor(NamedColor::clSilver);
    f[ElementId::Panel3].setBevelOuter(Bevel::bvLowered);
    f[ElementId::Button3].setVisible(false);
    f[ElementId::Label1].setTop(5);
    f[ElementId::Image1].setLeft(300);  // hidden, yet its property changed
    const FormChanges c = f.takeChanges();
    // Image1 leads although it was written last, and Panel7 and Panel3 appear once each despite
    // two writes.
    EXPECT_EQ(changedNames(c), (std::vector<std::string>{"Image1", "Label1", "Panel3", "Panel7", "Button3"}));
    EXPECT_FALSE(c.timer);
    EXPECT_TRUE(c.touches(ElementId::Panel7));
    EXPECT_FALSE(c.touches(ElementId::Panel2));
    EXPECT_FALSE(c.dirty.empty());
    const FormChanges again = f.takeChanges();
    EXPECT_TRUE(again.elements.none());
    EXPECT_TRUE(again.dirty.empty());
}

TEST(ChangeNotification, WritesOfTheSameValueNameNothing) {
    TForm1 f;
    f.takeChanges();
    for (int i = 0; i < kElementCount; ++i) {
        Element& e = f[static_cast<ElementId>(i)];
        // Each property gets its own present value back, so any mark found below would come from a
        // setter that skips the comparison.
        e.setLeft(e.left());
        e.setVisible(e.visible());
        e.setCaption(std::string(e.caption()));
        e.setColor(e.color());
        e.setBevelOuter(e.bevelOuter());
    }
    EXPECT_TRUE(f.takeChanges().elements.none());
}

TEST(ChangeNotification, EventsReportTheTimerOnlyWhenItChanged) {
    TForm1 f;
    f.takeChanges();
    f.click(ElementId::Panel7);  // START
    const FormChanges started = f.takeChanges();
    // The timer flag reports a change of the timer, not that it runs: it is set on starting here
    // and on stopping further down, but not by a tick.
    EXPECT_TRUE(started.timer);
    EXPECT_TRUE(started.touches(ElementId::Panel7));
    f.timerTick();
    const FormChanges ticked = f.takeChanges();
    EXPECT_FALSE(ticked.timer);
    EXPECT_FALSE(ticked.touches(ElementId::Panel7)) << "a tick writes no panel";
    EXPECT_TRUE(ticked.elements.any()) << "the overlays moved";
    f.click(ElementId::Panel4);  // another mode stops the timer
    EXPECT_TRUE(f.takeChanges().timer);
    // A handover forgets what it handed over.
    f.click(ElementId::Panel7);
    // The mode change stopped the timer, so this click starts it again. The second call, with no
    // event between, must find the flag cleared.
    EXPECT_TRUE(f.takeChanges().timer);
    EXPECT_FALSE(f.takeChanges().timer);
}

}  // namespace
}  // namespace kovarex
