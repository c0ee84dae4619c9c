#include <gtest/gtest.h>

#include "support/scenario_session.h"
#include "support/shaper_sine.h"

namespace kovarex::e2e {
namespace {

// What tick t (from 1 after START) writes as the newest samples.
int shaperInput(int t) { return test::kShaperSine[static_cast<size_t>((t - 1) % 63)]; }
int shaperOutput(int t) {
    if (t < 8) return 18;
    const int step = (t - 1) % 63 + 1;
    return step >= 8 && step <= 38 ? 18 : 56;
}
int dividerInput(int t) { return (t - 1) % 40 + 1 < 21 ? 56 : 5; }
int dividerOutput(int t) { return t < 21 ? 18 : ((t - 21) / 40) % 2 == 0 ? 56 : 18; }

struct SignalMode {
    const char* selector;
    int (*input)(int);
    int (*output)(int);
};

TEST(PlotsEndToEnd, TwoHundredTicksFillBothTraces) {
    const SignalMode modes[] = {{"Panel4", shaperInput, shaperOutput}, {"Panel5", dividerInput, dividerOutput}};
    for (const SignalMode& m : modes) {
        SCOPED_TRACE(m.selector);
        ScenarioRun run;
        runScenario(run, QString("click %1\nclick Panel7\ntick 200\ndump InputTrace OutputTrace SourceTick\n")
                             .arg(m.selector));
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QJsonObject& d = run.dumps[0];
        ASSERT_EQ(d["InputTrace"].toArray().size(), 144);
        for (int i = 1; i <= 144; ++i) {
            const int t = 200 - (144 - i);  // point i holds the sample of this tick
            ASSERT_EQ(traceY(d, "InputTrace", i), m.input(t)) << "point " << i;
            ASSERT_EQ(traceY(d, "OutputTrace", i), m.output(t)) << "point " << i;
            ASSERT_EQ(d["InputTrace"].toArray()[i - 1].toArray()[0].toInt(), i);
        }
    }
}

TEST(PlotsEndToEnd, ScreenshotsShowTheCurvesOnTheirAxes) {
    const QString blue = "0,0,255";
    ScenarioRun run;
    runScenario(run, "click Panel4\nshot @shaper_idle.png\nclick Panel7\ntick 200\nshot @shaper.png\n"
                     "click Panel5\nclick Panel7\ntick 200\nshot @divider.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage idle = run.shot("shaper_idle.png");
    // Flat rest lines: the input on the axis of its plot (row 300), the output on the bottom line (row 328).
    EXPECT_EQ(rgb(idle, 200, 300), blue.toStdString());
    EXPECT_EQ(rgb(idle, 500, 328), blue.toStdString());

    // After 200 ticks the output's high level (Y 18, window row 290) shows somewhere along the plot.
    for (const char* name : {"shaper.png", "divider.png"}) {
        SCOPED_TRACE(name);
        const QImage shot = run.shot(name);
        int high = 0, low = 0;
        for (int x = 433; x <= 576; ++x) {
            high += rgb(shot, x, 290) == blue.toStdString();
            low += rgb(shot, x, 328) == blue.toStdString();
        }
        EXPECT_GT(high, 20);
        EXPECT_GT(low, 20);
    }
}

}  // namespace
}  // namespace kovarex::e2e
