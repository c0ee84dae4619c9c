/*
 * Sends click and tick scripts through runScenario and compares the JSON dumps that come back with
 * fixed phases, captions, positions and visibility. The dumps arrive in script order, so dumps[0]
 * belongs to the first dump command. The exit code is asserted before a dump is read, with the
 * program's error output as the failure message.
 */
#include <gtest/gtest.h>

#include "support/scenario_session.h"

namespace kovarex::e2e {
namespace {

struct PulseMode {
    const char* selector;
    int phaseAfterButton5;  // pressed in the T1 state, then a tick
    int phaseAfterButton3;  // pressed after that, then a tick
    const char* button5Caption;
    int button5Top;
};

TEST(ModesEndToEnd, TriggerButtonsInEachPulseMode) {
    const PulseMode modes[] = {
        {"Panel2", 14, 23, "1", 267},
        {"Panel3", 14, 23, "2", 312},
        {"Panel6", 14, 23, "+", 312},
        {"Panel8", 23, 14, "+", 312},  // the common input flips on either button
    };
    for (const PulseMode& m : modes) {
        SCOPED_TRACE(m.selector);
        // A fresh run for each selector: runScenario appends to dumps, so a reused one would keep
        // the earlier mode's objects in front.
        ScenarioRun run;
        runScenario(run, QString("click %1\nclick Panel7\ntick 12\nclick Button5\ntick\ndump Phase Button5\n"
                                 "click Button3\ntick\ndump Phase\n")
                             .arg(m.selector));
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // Two dump commands give two objects; stopping here keeps the indexing below in bounds.
        ASSERT_EQ(run.dumps.size(), 2u);
        EXPECT_EQ(run.dumps[0]["Phase"].toInt(), m.phaseAfterButton5);
        EXPECT_EQ(run.dumps[1]["Phase"].toInt(), m.phaseAfterButton3);
        const QJsonObject button5 = run.dumps[0]["Button5"].toObject();
        EXPECT_EQ(button5["Caption"].toString(), m.button5Caption);
        EXPECT_EQ(button5["Top"].toInt(), m.button5Top);
    }
}

TEST(ModesEndToEnd, HiddenButtonsOfTheSignalModesTakeNoClick) {
    ScenarioRun run;
    // No tick separates the two dumps, so a changed phase could come only from the clicks.
    // Clicking a hidden button must also leave the exit code at 0.
    runScenario(run, "click Panel4\nclick Panel7\ntick 20\ndump Phase\nclick Button3\nclick Button5\ndump Phase Button3\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dumps[0]["Phase"].toInt(), 17);
    EXPECT_EQ(run.dumps[1]["Phase"].toInt(), 17);
    EXPECT_FALSE(visible(run.dumps[1], "Button3"));
}

TEST(ModesEndToEnd, ASelectorClickWhileRunningStopsTheAnimation) {
    ScenarioRun run;
    // No selector is clicked before Panel7, so the animation runs in the mode the program opens
    // with.
    runScenario(run, "click Panel7\ntick 15\nclick Panel6\ndump Timer1 Panel7 Panel6 Panel2 Image64 Image17\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject& d = run.dumps[0];
    EXPECT_FALSE(d["Timer1"].toObject()["Enabled"].toBool());
    EXPECT_EQ(d["Panel7"].toObject()["Caption"].toString(), "START");
    EXPECT_EQ(d["Panel6"].toObject()["Color"].toString(), "clSilver");
    EXPECT_EQ(d["Panel6"].toObject()["BevelOuter"].toString(), "bvLowered");
    EXPECT_EQ(d["Panel2"].toObject()["Color"].toString(), "clBtnFace");
    EXPECT_TRUE(visible(d, "Image64"));
    EXPECT_FALSE(visible(d, "Image17"));
}

}  // namespace
}  // namespace kovarex::e2e
