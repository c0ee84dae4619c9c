#include <gtest/gtest.h>

#include "support/scenario_session.h"

namespace kovarex::e2e {
namespace {

const std::string kRed = "255,0,0";
const std::string kBlue = "0,128,255";
const std::string kYellow = "255,255,128";
const std::string kWhite = "255,255,255";

TEST(AnimationEndToEnd, TwelveTicksAfterStartSettleInTheT1State) {
    ScenarioRun run;
    runScenario(run, "click Panel7\ntick 12\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.dumps.size(), 1u);
    const QJsonObject& d = run.dumps[0];
    EXPECT_EQ(d["Phase"].toInt(), 13);
    EXPECT_EQ(d["LevelR2"].toInt(), 0);
    EXPECT_EQ(d["LevelT1"].toInt(), 4);
    EXPECT_TRUE(d["Timer1"].toObject()["Enabled"].toBool());
    for (const char* shown : {"Image64", "Image69", "Image17", "Image15", "Image16", "Image9"})
        EXPECT_TRUE(visible(d, shown)) << shown;
    for (const char* hidden : {"Image66", "Image71", "Image22", "Image10", "Image11", "Image14", "Image8"})
        EXPECT_FALSE(visible(d, hidden)) << hidden;
    EXPECT_EQ(d["Panel7"].toObject()["Caption"].toString(), "STOP");
}

TEST(AnimationEndToEnd, ScreenshotsShowStripesHighlightAndNeedles) {
    ScenarioRun run;
    runScenario(run, "click Panel7\nshot @start.png\ntick 20\nshot @running.png\ndump Phase\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.dumps[0]["Phase"].toInt(), 13);

    const QImage start = run.shot("start.png");
    ASSERT_EQ(start.size(), QSize(633, 377));
    EXPECT_EQ(rgb(start, 513, 25), kRed);    // the +Ucc stretch of the top rail has no level: 4 px at once
    EXPECT_EQ(rgb(start, 205, 25), kWhite);  // the levels are still 0 on the first START
    EXPECT_EQ(rgb(start, 322, 131), kBlue);  // both crossings are shown by START
    EXPECT_EQ(rgb(start, 149, 185), kRed);   // needles upright
    EXPECT_EQ(rgb(start, 200, 181), kWhite);

    const QImage running = run.shot("running.png");
    EXPECT_EQ(rgb(running, 200, 181), kYellow);  // T1 conducts
    EXPECT_EQ(rgb(running, 500, 181), kWhite);
    EXPECT_EQ(rgb(running, 197, 25), kRed);  // top rail stripes, 4 px thick
    EXPECT_EQ(rgb(running, 197, 28), kRed);
    EXPECT_EQ(rgb(running, 205, 25), kWhite);
    EXPECT_EQ(rgb(running, 510, 30), kBlue);  // base current of T1 down the R4 column
    EXPECT_EQ(rgb(running, 510, 112), kBlue);
    EXPECT_EQ(rgb(running, 157, 195), kRed);  // left needle at 0
    EXPECT_EQ(rgb(running, 149, 180), kWhite);
    EXPECT_EQ(rgb(running, 544, 195), kRed);  // right needle at Ucc
}

TEST(AnimationEndToEnd, StopReturnsTheIdlePicture) {
    ScenarioRun run;
    runScenario(run, "click Panel7\ntick 30\nclick Panel7\ntick 5\ndump\nshot @stopped.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject& d = run.dumps[0];
    EXPECT_FALSE(d["Timer1"].toObject()["Enabled"].toBool());
    EXPECT_EQ(d["Phase"].toInt(), 15);  // ticks after the STOP are dropped
    for (const char* hidden : {"Image1", "Image7", "Image29", "Image17", "Image8", "Image15", "Image66"})
        EXPECT_FALSE(visible(d, hidden)) << hidden;
    EXPECT_TRUE(visible(d, "Image64"));
    EXPECT_TRUE(visible(d, "Image73"));
    const QImage stopped = run.shot("stopped.png");
    EXPECT_EQ(rgb(stopped, 513, 25), kWhite);
    EXPECT_EQ(rgb(stopped, 200, 181), kWhite);
}

}  // namespace
}  // namespace kovarex::e2e
