/*
 * Checks how Button5 and Button3 change Phase, first by a table of single presses and then in
 * running forms. A press acts on Phase at once, and the next tick steps on from the new value. The
 * outcome depends on whether the form runs, whether the common input is selected and which range
 * Phase is in.
 */
#include <gtest/gtest.h>

#include "form_probe.h"

namespace kovarex {
namespace {

// Both results start from phaseBefore; the buttons are not pressed one after the other.
struct TriggerRow {
    bool running;
    bool commonInput;
    int phaseBefore;
    int afterButton5;
    int afterButton3;
};

// The rows sit on the edges of the ranges: 12 and 13, 20 and 21, and 28. On a pulse mode at 20,
// Button5 leaves 20 and Button3 gives 22.
const TriggerRow kDecisions[] = {
    // stopped: nothing, in any mode, also before the first START
    {false, false, 0, 0, 0},     {false, false, 15, 15, 15},  {false, true, 25, 25, 25},
    // the power-up transient: nothing
    {true, false, 1, 1, 1},      {true, false, 12, 12, 12},   {true, true, 12, 12, 12},
    // pulse modes switch only towards the other state
    {true, false, 13, 13, 22},   {true, false, 20, 20, 22},   {true, false, 21, 13, 21},
    {true, false, 28, 13, 28},
    // common input flips on either button
    {true, true, 13, 22, 22},    {true, true, 20, 22, 22},    {true, true, 21, 13, 13},
    {true, true, 28, 13, 13},
};

TEST(TriggerButtons, DecisionTable) {
    for (const TriggerRow& row : kDecisions) {
        for (ElementId button : {ElementId::Button5, ElementId::Button3}) {
            SCOPED_TRACE(std::string(button == ElementId::Button5 ? "Button5" : "Button3") + " at Phase " +
                         std::to_string(row.phaseBefore) + (row.running ? " running" : " stopped") +
                         (row.commonInput ? " common input" : ""));
            TForm1 f;
            // The mode comes before START, since switching while running stops the form.
            if (row.commonInput) f.click(ElementId::Panel8);
            if (row.running) f.click(ElementId::Panel7);
            // Written after START, which would overwrite it with 1.
            f.Phase = row.phaseBefore;
            f.click(button);
            EXPECT_EQ(f.Phase, button == ElementId::Button5 ? row.afterButton5 : row.afterButton3);
        }
    }
}

TEST(TriggerButtons, TheNextTickStepsFromTheValueSet) {
    TForm1 f;
    f.click(ElementId::Panel7);
    test::tick(f, 14);
    f.click(ElementId::Button3);
    EXPECT_EQ(f.Phase, 22);
    test::tick(f);
    EXPECT_EQ(f.Phase, 23);
    EXPECT_TRUE(test::el(f, "Image22").visible());
    f.click(ElementId::Button5);
    EXPECT_EQ(f.Phase, 13);
    test::tick(f);
    EXPECT_EQ(f.Phase, 14);
}

TEST(TriggerButtons, TwoPressesWithinOneTickOnTheCommonInputReturnToTheFirstState) {
    TForm1 f;
    f.click(ElementId::Panel8);
    f.click(ElementId::Panel7);
    test::tick(f, 14);
    ASSERT_EQ(f.Phase, 15);
    f.click(ElementId::Button5);
    EXPECT_EQ(f.Phase, 22);
    f.click(ElementId::Button3);
    // The second press already sees 22 and flips back. It enters the first state at 13, not at the
    // 15 it had left.
    EXPECT_EQ(f.Phase, 13);
}

}  // namespace
}  // namespace kovarex
