/*
 * Checks a sine source that switches between two thresholds, a square wave source whose output
 * toggles on one edge, and the trace arrays both write into. Some tests call the functions on bare
 * arrays; the others drive a whole TForm1, where a mode panel is clicked first, Panel7 then starts
 * the run and a further click on it stops it. Points run from 1 to 144 with the newest at 144. y
 * grows downwards, so an output of 18 is the high level and 56 the low one. Within a tick the
 * trace scrolls, is redrawn, and only then takes the new sample.
 */
#include <gtest/gtest.h>

#include "form_probe.h"
#include "support/shaper_sine.h"
#include "plots/signal_sources.h"
#include "plots/trace_ops.h"

namespace kovarex {
namespace {

TEST(ShaperSource, SixtyThreeSamplesOfOnePeriod) {
    for (int t = 1; t <= 63; ++t) EXPECT_EQ(shaperSample(t), test::kShaperSine[static_cast<size_t>(t - 1)]) << "SourceTick " << t;
}

TEST(ShaperSource, ThresholdsAroundTheirCrossings) {
    struct Row {
        int sourceTick;
        int previous;
        int phaseBefore;
        int phaseAfter;
    };
    // Each row is one isolated call. A sample below 11 after one above 8 sets phase 13; on the way
    // down a sample between 44 and 47 sets 21, as 45 does at tick 39. Otherwise the phase stays as
    // it was.
    const Row rows[] = {
        {7, 14, 7, 7},     // s 12 is not below 11
        {8, 12, 8, 13},    // upper threshold
        {9, 10, 14, 13},   // upper threshold again
        {10, 8, 14, 14},   // p is not above 8
        {38, 41, 19, 19},  // s 43 is not above 44
        {39, 43, 19, 21},  // lower threshold
        {40, 45, 22, 22},  // s 47 is not below 47
        {55, 47, 25, 25},  // rising again
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("SourceTick " + std::to_string(r.sourceTick));
        TraceArray in, out;
        // Only slot 143 is filled, because the previous sample is taken from there: a scroll has
        // moved it out of 144 by then.
        in[143].y = r.previous;
        // The source advances the tick before sampling, so it is handed one less than the row
        // names.
        int tick = r.sourceTick - 1;
        int phase = r.phaseBefore;
        runShaper(tick, phase, in, out);
        EXPECT_EQ(tick, r.sourceTick);
        EXPECT_EQ(phase, r.phaseAfter);
        EXPECT_EQ(out[144].y, r.phaseAfter > 20 ? 56 : 18);
    }
}

// Ticks the form once and reports the Phase the sources saw and what they wrote.
struct TickRecord {
    int sourceTick;
    // Read once the whole tick is over, so the form's own step is included: a phase set to 13 is
    // recorded as 14.
    int phaseAfterSource;
    int input;
    int output;
};

std::vector<TickRecord> run(TForm1& f, int ticks) {
    std::vector<TickRecord> out;
    for (int i = 0; i < ticks; ++i) {
        test::tick(f);
        out.push_back({f.SourceTick, f.Phase, f.InputTrace[144].y, f.OutputTrace[144].y});
    }
    return out;
}

TEST(ShaperSource, RunFromStartSwitchesOnTicksEightNineAndThirtyNine) {
    TForm1 f;
    f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    // Two periods of 63 ticks. In the first the output is already 18 during the start transient
    // and stays there for 38 ticks, so the steady count has to wait for the second.
    const std::vector<TickRecord> r = run(f, 126);
    EXPECT_EQ(r[0].input, 26);
    EXPECT_EQ(r[0].output, 18);
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(r[t - 1].phaseAfterSource, t + 1) << t;  // plain transient
    EXPECT_EQ(r[7].phaseAfterSource, 14);   // tick 8: set to 13, stepped
    EXPECT_EQ(r[8].phaseAfterSource, 14);   // tick 9: set to 13 again
    EXPECT_EQ(r[37].output, 18);            // tick 38
    EXPECT_EQ(r[38].phaseAfterSource, 22);  // tick 39: set to 21
    EXPECT_EQ(r[38].output, 56);
    for (int t = 40; t <= 70; ++t) EXPECT_EQ(r[t - 1].output, 56) << t;
    EXPECT_EQ(r[69].sourceTick, 7);
    EXPECT_EQ(r[70].phaseAfterSource, 14);  // tick 71
    EXPECT_EQ(r[70].output, 18);
    EXPECT_EQ(r[101].output, 56);  // tick 102 = SourceTick 39 of the second period
    // From the second period on: 31 ticks high, 32 low.
    int high = 0;
    // A y of 18 is the upper level. It lasts from tick 71 to tick 101, which makes 31 ticks.
    for (int t = 64; t <= 126; ++t) high += r[t - 1].output == 18;
    EXPECT_EQ(high, 31);
}

TEST(DividerSource, TogglesOnlyOnTheRisingEdge) {
    TForm1 f;
    f.click(ElementId::Panel5);
    f.click(ElementId::Panel7);
    // The input repeats every 40 ticks and the output changes at ticks 21, 61 and 101, so one
    // output cycle takes 80 ticks, twice the input's. A run of 101 just reaches the third change.
    const std::vector<TickRecord> r = run(f, 101);
    for (int t = 1; t <= 20; ++t) {
        EXPECT_EQ(r[t - 1].input, 56) << t;
        EXPECT_EQ(r[t - 1].output, 18) << t;
    }
    EXPECT_EQ(r[11].phaseAfterSource, 13);  // the transient runs its full 12 ticks
    EXPECT_EQ(r[20].input, 5);
    EXPECT_EQ(r[20].output, 56);  // tick 21: T2
    EXPECT_EQ(r[20].phaseAfterSource, 22);
    for (int t = 22; t <= 60; ++t) EXPECT_EQ(r[t - 1].output, 56) << t;
    EXPECT_EQ(r[40].sourceTick, 1);  // tick 41: falling edge, no toggle
    EXPECT_EQ(r[40].input, 56);
    EXPECT_EQ(r[60].output, 18);  // tick 61: back to T1
    for (int t = 62; t <= 100; ++t) EXPECT_EQ(r[t - 1].output, 18) << t;
    EXPECT_EQ(r[100].output, 56);  // tick 101
}

TEST(SignalSources, StopThenStartReproducesTheFirstPeriod) {
    for (ElementId mode : {ElementId::Panel4, ElementId::Panel5}) {
        TForm1 f;
        f.click(mode);
        f.click(ElementId::Panel7);
        const std::vector<TickRecord> first = run(f, 90);
        // After 90 ticks the first sample has moved to point 144 - 89 = 55, and points 1 to 54
        // still hold the rest line. Comparing whole arrays therefore also fails if a stop leaves
        // old samples behind.
        const TraceArray in = f.InputTrace;
        f.click(ElementId::Panel7);
        f.click(ElementId::Panel7);
        const std::vector<TickRecord> again = run(f, 90);
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].sourceTick, again[i].sourceTick) << i;
            EXPECT_EQ(first[i].phaseAfterSource, again[i].phaseAfterSource) << i;
            EXPECT_EQ(first[i].input, again[i].input) << i;
            EXPECT_EQ(first[i].output, again[i].output) << i;
        }
        EXPECT_EQ(f.InputTrace, in);
    }
}

TEST(Traces, SetUpTakesXFromTheBoxWidthWithTiesToEven) {
    TraceArray in, out;
    // x is i * (width - 2) / 144, so a width of 146 gives exactly i.
    setUpTraces(in, out, 146, 28, 56);
    for (int i = 1; i <= 144; ++i) {
        ASSERT_EQ(in[i].x, i);
        ASSERT_EQ(out[i].x, i);
        ASSERT_EQ(in[i].y, 28);
        ASSERT_EQ(out[i].y, 56);
    }
    setUpTraces(in, out, 74, 0, 0);  // i x 72 / 144 = i / 2: halves round to even
    // Rounding halves upwards would give 1, 2, 3 and 4 here.
    EXPECT_EQ(in[1].x, 0);
    EXPECT_EQ(in[3].x, 2);
    EXPECT_EQ(in[5].x, 2);
    EXPECT_EQ(in[7].x, 4);
}

TEST(Traces, ScrollMovesYLeftAndKeepsTheNewestPoint) {
    TraceArray t;
    // Each y names the slot it came from, so 1002 in slot 1 shows a move by one place while x
    // stays. Slot 144 has no successor and keeps its y until a source overwrites it.
    for (int i = 1; i <= 144; ++i) t[i] = {i, 1000 + i};
    scrollTrace(t);
    EXPECT_EQ(t[1], (TPoint{1, 1002}));
    EXPECT_EQ(t[143], (TPoint{143, 1144}));
    EXPECT_EQ(t[144], (TPoint{144, 1144}));
}

TEST(Traces, RestLinesOfEachModeAtSetUpAndAfterStop) {
    struct Row {
        ElementId mode;
        int input;
        int output;
    };
    for (Row r : {Row{ElementId::Panel4, 28, 56}, Row{ElementId::Panel5, 56, 56}}) {
        TForm1 f;
        f.click(r.mode);
        EXPECT_EQ(f.InputTrace[1].y, r.input);
        EXPECT_EQ(f.OutputTrace[144].y, r.output);
        f.click(ElementId::Panel7);
        test::tick(f, 50);
        f.click(ElementId::Panel7);
        for (int i = 1; i <= 144; ++i) {
            ASSERT_EQ(f.InputTrace[i].y, r.input);
            ASSERT_EQ(f.OutputTrace[i].y, r.output);
            ASSERT_EQ(f.InputTrace[i].x, i);
        }
    }
}

TEST(Traces, SwitchingBetweenTheSignalModesSetsBothTracesUpAfresh) {
    TForm1 f;
    f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    test::tick(f, 40);
    f.click(ElementId::Panel5);
    EXPECT_EQ(f.SourceTick, 0);
    for (int i = 1; i <= 144; ++i) ASSERT_EQ(f.InputTrace[i].y, 56);
    EXPECT_TRUE(test::el(f, "PaintBox1").visible());
    EXPECT_TRUE(test::el(f, "Image32").visible());
    EXPECT_FALSE(test::el(f, "Image30").visible());
    EXPECT_TRUE(test::el(f, "Image28").visible());
    EXPECT_FALSE(test::el(f, "Image27").visible());
    f.click(ElementId::Panel4);
    for (int i = 1; i <= 144; ++i) ASSERT_EQ(f.InputTrace[i].y, 28);
    EXPECT_TRUE(test::el(f, "Image30").visible());
}

TEST(Traces, PulseModesNeitherScrollNorClearTheTraces) {
    TForm1 f;
    f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    test::tick(f, 30);
    const TraceArray in = f.InputTrace;
    f.click(ElementId::Panel2);
    EXPECT_FALSE(test::el(f, "PaintBox1").visible());
    EXPECT_FALSE(test::el(f, "Image31").visible());
    f.click(ElementId::Panel7);
    test::tick(f, 20);
    f.click(ElementId::Panel7);  // STOP in a pulse mode
    // The box is hidden, yet the shaper's samples survive the start, the ticks and the stop; only
    // the source tick goes back to 0.
    EXPECT_EQ(f.InputTrace, in);
    EXPECT_EQ(f.SourceTick, 0);
}

TEST(PlotPainting, ATicksRedrawShowsThePreviousTicksNewestSample) {
    TForm1 f;
    f.click(ElementId::Panel4);
    f.click(ElementId::Panel7);
    f.takeChanges();
    // The stroke's points count from 0, so 142 and 143 are the trace's 143 and 144.
    auto drawnNewest = [&] {
        const auto& strokes = f[ElementId::PaintBox1].canvas().strokes();
        EXPECT_EQ(strokes.size(), 1u);
        EXPECT_EQ(strokes[0].points.size(), 144u);
        EXPECT_EQ(strokes[0].pen.Width, 2);
        EXPECT_EQ(strokes[0].pen.Color, NamedColor::clBlue);
        return std::pair{strokes[0].points[142].y, strokes[0].points[143].y};
    };
    test::tick(f);
    f.takeChanges();
    EXPECT_EQ(drawnNewest(), (std::pair{28, 28}));  // first tick: still the rest line
    EXPECT_EQ(f.InputTrace[144].y, 26);
    test::tick(f);
    f.takeChanges();
    EXPECT_EQ(drawnNewest(), (std::pair{26, 26}));  // drawn at X 143 and 144
    EXPECT_EQ(f.InputTrace[144].y, 23);
}

}  // namespace
}  // namespace kovarex
