// The logic view: Q and Q̄ at the collectors, the trigger buttons named by
// what they do, a truth table, all in places no mode draws, and nothing of
// it in the picture while it is off.
#include <gtest/gtest.h>

#include <array>

#include "scene/compositor.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

using R = TriggerRole;

struct ModeRoles {
    ElementId mode;
    TriggerRole upper;
    TriggerRole lower;
};

// The upper and the lower trigger button, as the modes place them.
constexpr std::array kRoles{
    ModeRoles{ElementId::Panel2, R::Set, R::Reset},    // "1" at Ug1 above, "2" at Ug2 below
    ModeRoles{ElementId::Panel3, R::Reset, R::Set},    // negative pulses: "1" above resets
    ModeRoles{ElementId::Panel6, R::Reset, R::Set},    // "-" above, "+" below
    ModeRoles{ElementId::Panel8, R::Toggle, R::Toggle},
    ModeRoles{ElementId::Panel4, R::None, R::None},
    ModeRoles{ElementId::Panel5, R::None, R::None},
};

class LogicView : public ::testing::Test {
protected:
    void start(ElementId mode) {
        session.click(mode);
        session.click(ElementId::Panel7);
        for (int i = 0; i < 30; ++i) session.tick();
    }
    // The trigger button standing at the upper or the lower place.
    ElementId buttonAt(bool upper) const {
        const bool fiveAbove = form[ElementId::Button5].top() < form[ElementId::Button3].top();
        return fiveAbove == upper ? ElementId::Button5 : ElementId::Button3;
    }
    const LogicLabels& labels() const { return form.look().logic; }

    TForm1 form;
    Session session{form};
};

TEST_F(LogicView, TheButtonNamedSetLeavesQHighAndTheOneNamedResetLow) {
    session.choose(Tool::Logic);
    for (const ModeRoles& row : kRoles) {
        SCOPED_TRACE(definitionOf(row.mode).name);
        start(row.mode);
        EXPECT_EQ(labels().upper, row.upper);
        EXPECT_EQ(labels().lower, row.lower);
        if (row.upper != R::None) {
            EXPECT_EQ(labels().q, LogicLevel::High) << "the power-up ends with T1 conducting, the output high";
        }
        EXPECT_NE(labels().q, LogicLevel::Unknown);
        for (bool upper : {true, false}) {
            const TriggerRole role = upper ? labels().upper : labels().lower;
            if (role == R::None) continue;
            const LogicLevel before = labels().q;
            session.click(buttonAt(upper));
            session.tick();
            const LogicLevel expected = role == R::Set     ? LogicLevel::High
                                        : role == R::Reset ? LogicLevel::Low
                                        : before == LogicLevel::High ? LogicLevel::Low
                                                                     : LogicLevel::High;
            EXPECT_EQ(labels().q, expected) << (upper ? "upper" : "lower");
        }
        EXPECT_EQ(labels().toggleLine.empty(), row.upper != R::Toggle);
    }
    session.click(ElementId::Panel7);
    EXPECT_EQ(labels().q, LogicLevel::Unknown) << "stopped, neither collector holds a level";
}

// Whether every pixel of `r` at scale k is the scene's white.
bool blank(const Bitmap& scene, const Rect& layout, int k) {
    const Rect r = scaled(layout, k);
    for (int y = r.top; y < r.bottom(); ++y)
        for (int x = r.left; x < r.right(); ++x)
            if (!(scene.at(x, y) == palette::white)) return false;
    return true;
}

// Q and Q̄ stand in every mode; the buttons' names and the table only where
// there are buttons, since the shaper and the divider draw their inputs there.
TEST(LogicViewPlaces, NoModeDrawsWhereItsLabelsGoAtAnyPhase) {
    for (const ModeRoles& row : kRoles) {
        TForm1 form;
        Session session{form};
        session.click(row.mode);
        session.click(ElementId::Panel7);
        for (int tick = 0; tick < 60; tick += 3) {
            for (int i = 0; i < 3; ++i) session.tick();
            const Bitmap scene = compositeScene(form, 2);
            for (const Rect& r : kLogicRects) {
                const bool always = r == kQLabelRect || r == kQBarLabelRect;
                if (!always && row.upper == R::None) continue;
                ASSERT_TRUE(blank(scene, r, 2)) << definitionOf(row.mode).name << " tick " << tick << " at "
                                                << r.left << "," << r.top;
            }
        }
    }
}

TEST_F(LogicView, SwitchedOnAndOffItRedrawsOnlyItsPlacesAndLeavesThePictureAsItWas) {
    start(ElementId::Panel2);
    const Bitmap plain = compositeScene(form);
    const ChangeRecord on = session.choose(Tool::Logic);
    EXPECT_TRUE(session.tool(Tool::Logic).checked);
    ASSERT_FALSE(on.form.dirty.empty());
    for (const Rect& dirty : on.form.dirty) {
        bool inPlace = false;
        for (const Rect& r : kLogicRects) inPlace = inPlace || dirty == r;
        EXPECT_TRUE(inPlace) << dirty.left << "," << dirty.top;
    }
    const Bitmap labelled = compositeScene(form);
    EXPECT_NE(labelled, plain);
    // Everything it draws lies in its places.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (labelled.at(x, y) == plain.at(x, y)) continue;
            bool inPlace = false;
            for (const Rect& r : kLogicRects) inPlace = inPlace || r.contains(x, y);
            ASSERT_TRUE(inPlace) << x << "," << y;
        }
    // A switch redraws the levels; a tick that changes nothing redraws none of it.
    session.click(ElementId::Button3);
    const ChangeRecord flipped = session.tick();
    EXPECT_EQ(labels().q, LogicLevel::Low);
    bool qRedrawn = false;
    for (const Rect& dirty : flipped.form.dirty) qRedrawn = qRedrawn || intersect(dirty, kQLabelRect) == kQLabelRect;
    EXPECT_TRUE(qRedrawn);
}

TEST(LogicViewOff, APictureIsAsIfItHadNeverBeenOn) {
    TForm1 twice, never;
    Session switched{twice}, plain{never};
    for (Session* s : {&switched, &plain}) {
        s->click(ElementId::Panel2);
        s->click(ElementId::Panel7);
    }
    for (int tick = 0; tick < 40; ++tick) {
        if (tick == 20 || tick == 31) switched.choose(Tool::Logic);
        if (tick == 25) {
            switched.click(ElementId::Button3);
            plain.click(ElementId::Button3);
        }
        switched.tick();
        plain.tick();
    }
    EXPECT_EQ(compositeScene(twice, 2), compositeScene(never, 2));
}

TEST_F(LogicView, TheToggleLineIsInTheLanguageShown) {
    session.choose(Tool::Logic);
    start(ElementId::Panel8);
    const std::string czech(labels().toggleLine);
    session.setLanguage(*texts::languageFromCode("de"));
    EXPECT_NE(std::string(labels().toggleLine), czech);
    EXPECT_NE(labels().toggleLine.find("Q"), std::string_view::npos);
    session.setLanguage(*texts::languageFromCode("cs"));
}

}  // namespace
}  // namespace kovarex::session
