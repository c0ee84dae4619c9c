// kovarex-scenario's experiment: a value set in the window's experiment
// changes the picture as the model says, and the defaults give back the
// usual picture byte for byte.
#include <gtest/gtest.h>

#include "support/read_file.h"
#include "support/scenario_session.h"

namespace kovarex::e2e {
namespace {

// Whether an element of one dump line is visible.
bool visibleIn(const std::string& line, const std::string& element) {
    const size_t at = line.find("\"" + element + "\":{");
    const size_t end = line.find('}', at);
    return at != std::string::npos && line.substr(at, end - at).find("\"Visible\":true") != std::string::npos;
}

TEST(ScenarioExperiment, AValueChangesThePictureAndTheDefaultsGiveItBack) {
    ScenarioRun plain;
    runScenario(plain, "click Panel7\ntick 22\nshot @usual.png\n");
    ASSERT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    ScenarioRun r;
    runScenario(r,
                "click Panel7\ntick 20\ndump Image17 Image64 Image69\n"
                "experiment R2 100k\ntick 1\nshot @lost.png\ndump Image17 Image68 Image69\n"
                "experiment defaults\ntick 1\nshot @back.png\n"
                "experiment on\nexperiment beta 1k\n");
    EXPECT_EQ(r.exitCode, 2) << "the last line is refused";
    EXPECT_NE(r.errors.toStdString().find("beta=1k is ignored; beta takes a number, 5 to 500"), std::string::npos)
        << r.errors.toStdString();
    EXPECT_EQ(test::readFile(plain.path("usual.png").toStdString()), test::readFile(r.path("back.png").toStdString()));
    EXPECT_NE(test::readFile(plain.path("usual.png").toStdString()), test::readFile(r.path("lost.png").toStdString()));
    const std::string held = r.output.substr(0, r.output.find('\n'));
    const std::string lost = r.output.substr(held.size() + 1);
    // T1 lit and its collector's needle at 0; with Rb 100 kΩ both collectors
    // near +Ucc and nothing lit.
    EXPECT_TRUE(visibleIn(held, "Image17")) << held;
    EXPECT_TRUE(visibleIn(held, "Image64")) << held;
    EXPECT_FALSE(visibleIn(lost, "Image17")) << lost;
    EXPECT_TRUE(visibleIn(lost, "Image68")) << lost;
    EXPECT_TRUE(visibleIn(lost, "Image69")) << lost;
}

// A fault by the lesson's words: T1 with its base-emitter broken never
// conducts, T2 does and is lit; taken out, the usual picture byte for byte.
TEST(ScenarioExperiment, AFaultDrivesThePictureAndNoneGivesItBack) {
    ScenarioRun plain;
    runScenario(plain, "click Panel7\ntick 22\nshot @usual.png\n");
    ASSERT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    ScenarioRun r;
    runScenario(r,
                "click Panel7\ntick 20\nexperiment fault be-open T1 hidden\ntick 1\ndump Image17 Image22 Image68 Image73\n"
                "experiment fault none\ntick 1\nshot @back.png\nexperiment fault open T1\n");
    EXPECT_EQ(r.exitCode, 2) << "the last line is refused";
    EXPECT_NE(r.errors.toStdString().find("experiment fault takes none, or a kind and a part"), std::string::npos)
        << r.errors.toStdString();
    EXPECT_EQ(test::readFile(plain.path("usual.png").toStdString()), test::readFile(r.path("back.png").toStdString()));
    const std::string faulty = r.output.substr(0, r.output.find('\n'));
    EXPECT_FALSE(visibleIn(faulty, "Image17")) << faulty;
    EXPECT_TRUE(visibleIn(faulty, "Image22")) << faulty;
    EXPECT_TRUE(visibleIn(faulty, "Image68")) << faulty;
    EXPECT_TRUE(visibleIn(faulty, "Image73")) << faulty;
}

}  // namespace
}  // namespace kovarex::e2e
