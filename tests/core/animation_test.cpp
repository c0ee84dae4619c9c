/*
 * Checks how the stepped Phase drives the picture: needles, wire overlays, crossings, highlights
 * and stripe positions. The first tests call the step and offset functions directly; the later
 * ones work on a TForm1, click Panel7 to start at Phase 1, advance it with test::tick and read the
 * elements back. Phases 1 to 12 are the power-up, 13 to 20 the loop with T1 conducting and 21 to
 * 28 the loop with T2. Some tests write Phase between ticks to reach a state at once; the picture
 * follows at the next tick, so the order is click, write, tick, read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>

#include "animation/phase.h"
#include "form_probe.h"
#include "modes/mode_table.h"

namespace kovarex {
namespace {

using test::el;

// Phases 13 to 20 and 21 to 28 are two closed loops of eight: 20 goes back to 13 and 28 to 21, so
// plain stepping does not cross from one transistor's loop to the other. The power-up runs on from
// 12 into 13.
TEST(PhaseStep, AdvancesAndWrapsBackByEight) {
    const std::pair<int, int> cases[] = {{1, 2}, {11, 12}, {12, 13}, {19, 20}, {20, 13},
                                         {21, 22}, {27, 28}, {28, 21}, {13, 14}};
    for (auto [before, after] : cases) EXPECT_EQ(stepPhase(before), after) << before;
}

// The expected values fit twice the C++ remainder of (phase + shift) by 8, which keeps the sign of
// its left side. For phase 1 and shift -4 that is 2 * (-3 % 8) = -6, where a modulo rounded down
// would give 10. Phases 13 and 21 agree because they lie eight apart.
TEST(PhaseStep, StripeOffsetTruncatesTowardsZero) {
    EXPECT_EQ(StripeOffset(1, -4), -6);
    EXPECT_EQ(StripeOffset(3, -4), -2);
    EXPECT_EQ(StripeOffset(1, -2), -2);
    EXPECT_EQ(StripeOffset(4, -4), 0);
    EXPECT_EQ(StripeOffset(13, 0), StripeOffset(21, 0));
    EXPECT_EQ(StripeOffset(20, 6), StripeOffset(28, 6));
    EXPECT_EQ(StripeOffset(15, 0), 14);
}

// What a tick leaves, by the stepped Phase.
struct StateRow {
    // Both ends are included, and the rows follow one another without a gap from 2 to 28. Phase 1
    // has no row because START sets it, not a tick.
    int from;
    int to;
    CurrentLevels levels;
    const char* leftNeedle;
    const char* rightNeedle;
    std::set<std::string> blue;
    std::set<std::string> crossings;
    std::set<std::string> highlight;
};

const StateRow kStates[] = {
    {2, 4, {2, 2, 2, 2, 2, 2}, "Image66", "Image71", {}, {"Image8", "Image9"}, {}},
    {5, 8, {3, 2, 2, 2, 3, 2}, "Image65", "Image70", {}, {"Image8", "Image9"}, {}},
    {9, 11, {4, 2, 2, 2, 4, 1}, "Image65", "Image70", {}, {"Image8", "Image9"}, {}},
    {12, 12, {4, 2, 2, 2, 4, 1}, "Image64", "Image69", {}, {"Image8", "Image9"}, {"Image17"}},
    {13, 20, {4, 2, 0, 2, 4, 0}, "Image64", "Image69", {"Image15", "Image16"}, {"Image9"}, {"Image17"}},
    {21, 28, {2, 4, 2, 0, 0, 4}, "Image68", "Image73", {"Image10", "Image11", "Image14"}, {"Image8"}, {"Image22"}},
};

// The result is a set, so comparing it with the expected one catches an extra visible image as
// well as a missing one.
std::set<std::string> shownAmong(const TForm1& f, std::initializer_list<const char*> names) {
    std::set<std::string> out;
    for (const char* n : names)
        if (el(f, n).visible()) out.insert(n);
    return out;
}

TEST(PhasePart, EveryPhaseLeavesTheStateOfItsRow) {
    for (const StateRow& row : kStates) {
        for (int p = row.from; p <= row.to; ++p) {
            SCOPED_TRACE("Phase " + std::to_string(p));
            // A new form for every phase, so that levels and visibility left by an earlier phase
            // cannot hide a missing update.
            TForm1 f;
            f.click(ElementId::Panel7);
            // Puts the form one step before p. 21 has to be entered from 28, the end of its own
            // loop, because p - 1 would be 20 and the tick would lead to 13.
            f.Phase = p == 21 ? 28 : p == 13 ? 12 : p - 1;
            test::tick(f);
            ASSERT_EQ(f.Phase, p);
            EXPECT_EQ(f.Levels, row.levels);
            EXPECT_EQ(shownAmong(f, {"Image64", "Image65", "Image66", "Image67", "Image68"}),
                      std::set<std::string>{row.leftNeedle});
            EXPECT_EQ(shownAmong(f, {"Image69", "Image70", "Image71", "Image72", "Image73"}),
                      std::set<std::string>{row.rightNeedle});
            EXPECT_EQ(shownAmong(f, {"Image10", "Image11", "Image14", "Image15", "Image16"}), row.blue);
            EXPECT_EQ(shownAmong(f, {"Image8", "Image9"}), row.crossings);
            EXPECT_EQ(shownAmong(f, {"Image17", "Image22"}), row.highlight);
            // Thickness follows the levels; zero-level overlays stay visible.
            EXPECT_EQ(el(f, "Image1").height(), row.levels.LevelR1);
            EXPECT_EQ(el(f, "Image21").width(), row.levels.LevelR4);
            EXPECT_EQ(el(f, "Image37").height(), row.levels.LevelR2);
            EXPECT_EQ(el(f, "Image35").height(), row.levels.LevelR3);
            EXPECT_EQ(el(f, "Image6").height(), row.levels.LevelT1);
            EXPECT_EQ(el(f, "Image25").width(), row.levels.LevelT2);
            EXPECT_TRUE(el(f, "Image37").visible());
            EXPECT_EQ(el(f, "Image7").height(), 4);
            EXPECT_EQ(el(f, "Image10").height(), 2);
        }
    }
}

TEST(PhasePart, LeftAloneTheCircuitSettlesWithT1OnTheTwelfthTick) {
    TForm1 f;
    f.click(ElementId::Panel7);
    // START leaves Phase 1, so 11 ticks give 12 and the twelfth enters the T1 loop at 13.
    test::tick(f, 11);
    EXPECT_EQ(f.Phase, 12);
    test::tick(f);
    EXPECT_EQ(f.Phase, 13);
    test::tick(f, 8);
    EXPECT_EQ(f.Phase, 13);  // 20 wrapped back to 13
}

// One rule from Phase says which transistor conducts; the highlights show it,
// and it is the transistor whose collector's needle stands at 0. Walked through
// every mode: the power-up, the presses of both buttons (the picture follows
// at the next tick), the shaper's and the divider's flips, STOP and a switch.
TEST(Conducting, TheHighlightsShowTheTransistorOfThePhaseAfterEveryTick) {
    using enum ElementId;
    // Collects the pairs of phase and transistor met on the walk, so that the end of the test can
    // prove none was skipped. A stopped form is filed under 0, whatever its Phase.
    std::set<std::pair<int, Transistor>> seen;
    auto expectShown = [&seen](const TForm1& f, const std::string& when) {
        const Transistor t = conductingTransistor(f.Phase, f.Timer1.Enabled);
        seen.insert({f.Timer1.Enabled ? f.Phase : 0, t});
        EXPECT_EQ(f[Image17].visible(), t == Transistor::T1) << when << ", Phase " << f.Phase;
        EXPECT_EQ(f[Image22].visible(), t == Transistor::T2) << when << ", Phase " << f.Phase;
        // With the timer off the needles are left out of the comparison; the highlights have been
        // checked above.
        if (!f.Timer1.Enabled) return;
        EXPECT_EQ(f[Image17].visible(), f[Image64].visible()) << when << ", Phase " << f.Phase;
        EXPECT_EQ(f[Image22].visible(), f[Image73].visible()) << when << ", Phase " << f.Phase;
    };
    TForm1 f;
    expectShown(f, "program start");
    for (ElementId mode : kSelectors) {
        const std::string name(f[mode].name());
        f.click(mode);
        expectShown(f, name);
        f.click(Panel7);
        expectShown(f, name + " START");
        // 90 ticks outlast the 12 of the power-up and leave room for Button3 at 17, 34, 51, 68 and
        // 85 and Button5 at 23, 46 and 69. The two never share a tick, and a press comes just
        // before the tick that shows it.
        for (int t = 1; t <= 90; ++t) {
            if (t % 17 == 0) f.click(Button3);
            if (t % 23 == 0) f.click(Button5);
            test::tick(f);
            expectShown(f, name + " tick " + std::to_string(t));
        }
        f.click(Panel7);
        expectShown(f, name + " STOP");
    }
    // Every phase a tick leaves, with both states and the undecided power-up.
    for (int p = phase::kStart + 1; p < phase::kPastT2; ++p)
        EXPECT_TRUE(seen.contains({p, conductingTransistor(p, true)})) << "Phase " << p << " never shown";
    EXPECT_TRUE(seen.contains({0, Transistor::None}));
}

TEST(PhasePart, AHiddenCrossingKeepsItsLastPosition) {
    TForm1 f;
    f.click(ElementId::Panel7);
    test::tick(f, 11);  // Phase 12: still shown
    const Rect last = el(f, "Image8").bounds();
    // Five ticks on from 12 is Phase 17, inside the T1 loop, where Image8 is hidden. Its bounds
    // must equal those saved while it was visible.
    test::tick(f, 5);
    EXPECT_FALSE(el(f, "Image8").visible());
    EXPECT_EQ(el(f, "Image8").bounds(), last);
}

struct PlacementAtStart {
    const char* name;
    int edge;
    int length;
};

// The moving edge (Left of horizontal, Top of vertical wires) and the length at Phase 1.
const PlacementAtStart kAtPhaseOne[] = {
    {"Image1", 205, 302},  {"Image10", 205, 302}, {"Image7", 513, 77},   {"Image12", 27, 28},
    {"Image11", 27, 28},   {"Image13", 38, 17},   {"Image15", 38, 17},   {"Image18", 122, 39},
    {"Image19", 104, 26},  {"Image14", 104, 26},  {"Image21", 104, 23},  {"Image16", 104, 23},
    {"Image23", 122, 42},  {"Image24", 204, 26},  {"Image25", 200, 32},  {"Image6", 201, 306},
    {"Image29", 512, 78},  {"Image35", 227, 102}, {"Image37", 376, 104}, {"Image39", 205, 30},
    {"Image20", 287, 33},  {"Image43", 396, 22},  {"Image2", 478, 31},
};

// Reads the stored bounds, not the current ones, so the answer stays the same while ticks alter
// thickness and length.
bool horizontal(const Element& e) { return e.def().bounds.height <= 4; }

TEST(Placement, StartPlacesEveryOverlayAndCrossingAtPhaseOne) {
    TForm1 f;
    f.click(ElementId::Panel7);
    ASSERT_EQ(f.Phase, 1);
    for (const PlacementAtStart& row : kAtPhaseOne) {
        SCOPED_TRACE(row.name);
        const Element& e = el(f, row.name);
        const Rect stored = e.def().bounds;
        if (horizontal(e)) {
            EXPECT_EQ(e.left(), row.edge);
            EXPECT_EQ(e.width(), row.length);
            EXPECT_EQ(e.top(), stored.top);  // the coordinate across the wire never changes
        } else {
            EXPECT_EQ(e.top(), row.edge);
            EXPECT_EQ(e.height(), row.length);
            EXPECT_EQ(e.left(), stored.left);
        }
    }
    EXPECT_EQ(el(f, "Image8").bounds(), (Rect{322, 129, 48, 49}));
    EXPECT_EQ(el(f, "Image9").bounds(), (Rect{336, 113, 46, 61}));
}

TEST(Placement, NegativeOffsetsInTheFirstTicksStillStepByTwo) {
    TForm1 f;
    f.click(ElementId::Panel7);
    const int tops18[] = {122, 124, 126, 128, 130};
    const int heights23[] = {42, 40, 38, 36, 34};
    // Reads first and ticks afterwards, so the passes see Phases 1 to 5. Image18 keeps its bottom
    // at 161 while its top goes down by 2; Image23 shrinks in step, 122 + 42 and 130 + 34 both
    // ending at 164.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("Phase " + std::to_string(f.Phase));
        EXPECT_EQ(el(f, "Image18").top(), tops18[i]);
        EXPECT_EQ(el(f, "Image18").bounds().bottom(), 161);
        EXPECT_EQ(el(f, "Image23").top(), tops18[i]);
        EXPECT_EQ(el(f, "Image23").height(), heights23[i]);
        test::tick(f);
    }
    TForm1 g;
    g.click(ElementId::Panel7);
    EXPECT_EQ(el(g, "Image25").top(), 200);
    EXPECT_EQ(el(g, "Image25").height(), 32);
}

struct EdgeRange {
    const char* name;
    int lowest;
    int highest;
    int shortest;
    int longest;
};

// Eight positions 2 pixels apart span 14 pixels, so highest - lowest and longest - shortest are
// both 14. For Image1 the far end is 193 + 314 = 207 + 300 = 507: the length gives up what the
// edge moves.
TEST(Placement, MovingEdgesSweepFourteenPixelsWhileTheFarEndStays) {
    const EdgeRange ranges[] = {
        {"Image1", 193, 207, 300, 314}, {"Image10", 193, 207, 300, 314}, {"Image7", 509, 523, 67, 81},
        {"Image29", 510, 524, 66, 80},  {"Image43", 384, 398, 20, 34},   {"Image2", 466, 480, 29, 43},
        {"Image21", 102, 116, 11, 25},  {"Image16", 102, 116, 11, 25},   {"Image19", 102, 116, 14, 28},
        {"Image14", 102, 116, 14, 28},
    };
    for (int state : {0, 1}) {
        for (const EdgeRange& r : ranges) {
            SCOPED_TRACE(r.name + std::string(state ? " in the T2 state" : " in the T1 state"));
            TForm1 g;
            g.click(ElementId::Panel7);
            const bool h = horizontal(el(g, r.name));
            auto farEnd = [&] { return h ? el(g, r.name).bounds().right() : el(g, r.name).bounds().bottom(); };
            const int startFarEnd = farEnd();
            test::tick(g, 12);
            // Writing the phase stands in for a trigger press, and the next tick enters the T2
            // loop. Without it the form goes on in the T1 loop that the 12 ticks have reached.
            if (state == 1) g.Phase = phase::kTriggeredT2;
            int lo = INT_MAX, hi = INT_MIN, shortest = INT_MAX, longest = INT_MIN;
            std::set<int> edges;
            // 16 ticks are two full loops, so each position comes up twice.
            for (int t = 0; t < 16; ++t) {
                test::tick(g);
                const Element& m = el(g, r.name);
                const int edge = h ? m.left() : m.top();
                const int length = h ? m.width() : m.height();
                lo = std::min(lo, edge);
                hi = std::max(hi, edge);
                shortest = std::min(shortest, length);
                longest = std::max(longest, length);
                edges.insert(edge);
                EXPECT_EQ(farEnd(), startFarEnd);
            }
            EXPECT_EQ(lo, r.lowest);
            EXPECT_EQ(hi, r.highest);
            EXPECT_EQ(shortest, r.shortest);
            EXPECT_EQ(longest, r.longest);
            EXPECT_EQ(edges.size(), 8u);  // every 2-pixel step is visited
        }
    }
}

}  // namespace
}  // namespace kovarex
