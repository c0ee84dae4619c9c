// Runs the built kovarex-scenario on small scripts and checks what it prints and
// writes against the core driven directly.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "enlarge.h"
#include "form1.h"
#include "gif_reader.h"
#include "scene/art_library.h"
#include "scene/compositor.h"

namespace kovarex::test {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<QJsonObject> dumps;  // one per line of standard output
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ScenarioRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              (std::string("kovarex_scenario_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Runs the script from a file, or from standard input when `viaStdin`.
    RunResult run(const std::string& script, bool viaStdin = false) {
        const fs::path file = dir / "script.txt";
        std::ofstream(file) << script;
        const std::string redirect = " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const std::string command = viaStdin ? "'" KOVAREX_SCENARIO "' <'" + file.string() + "'" + redirect
                                             : "'" KOVAREX_SCENARIO "' '" + file.string() + "'" + redirect;
        RunResult r;
        const int status = std::system(command.c_str());
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(dir / "out");
        r.err = readFile(dir / "err");
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);)
            r.dumps.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
        return r;
    }

    std::string path(const char* name) const { return (dir / name).string(); }

    fs::path dir;
};

// The dumped values of the animation state against a TForm1 driven directly.
void expectSameState(const QJsonObject& dump, const TForm1& f, const char* when) {
    EXPECT_EQ(dump["Phase"].toInt(-1), f.Phase) << when;
    EXPECT_EQ(dump["SourceTick"].toInt(-1), f.SourceTick) << when;
    EXPECT_EQ(dump["LevelR1"].toInt(-1), f.Levels.LevelR1) << when;
    EXPECT_EQ(dump["LevelT1"].toInt(-1), f.Levels.LevelT1) << when;
    EXPECT_EQ(dump["LevelT2"].toInt(-1), f.Levels.LevelT2) << when;
    EXPECT_EQ(dump["Timer1"]["Enabled"].toBool(), f.Timer1.Enabled) << when;
    const QJsonArray last = dump["OutputTrace"].toArray().at(143).toArray();
    EXPECT_EQ(last.at(1).toInt(-1), f.OutputTrace[144].y) << when;
}

TEST_F(ScenarioRun, StartDumpHoldsEveryKey) {
    const RunResult r = run("dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.dumps.size(), 1u);
    const QJsonObject& d = r.dumps[0];
    EXPECT_EQ(d.size(), 8 + 1 + kElementCount + 2);
    EXPECT_EQ(d["Timer1"].toObject(), (QJsonObject{{"Enabled", false}, {"Interval", 100}}));
    EXPECT_EQ(d["Panel2"]["Caption"].toString(), QString::fromUtf8("kladný impuls"));
    EXPECT_EQ(d["Panel2"]["Color"].toString(), "clSilver");
    EXPECT_EQ(d["Panel2"]["BevelOuter"].toString(), "bvLowered");
    EXPECT_EQ(d["Panel1"]["Color"].toString(), "clSkyBlue");
    EXPECT_EQ(d["Panel9"]["Color"].toString(), "clWhite");
    EXPECT_EQ(d["Image66"].toObject(),
              (QJsonObject{{"Left", 136}, {"Top", 168}, {"Width", 25}, {"Height", 33}, {"Visible", true}}));
    EXPECT_EQ(d["PaintBox1"]["Visible"].toBool(true), false);
    EXPECT_TRUE(d["Button3"]["Focused"].toBool());
    EXPECT_FALSE(d["Button5"].toObject().contains("Focused"));
    EXPECT_EQ(d["InputTrace"].toArray().size(), 144);
    EXPECT_EQ(d["OutputTrace"].toArray().at(0).toArray(), (QJsonArray{0, 0}));
}

TEST_F(ScenarioRun, ClicksKeysAndTicksReachTheFormLikeTheUsersWould) {
    const RunResult r = run(
        "# from standard input, with comments and blank lines\n"
        "\n"
        "tick 5\n"
        "dump Phase Timer1\n"
        "click Panel3\n"
        "dump Panel2 Panel3\n"
        "click Panel7\n"
        "tick 14\n"
        "dump\n"
        "key Space\n"
        "dump\n"
        "key Tab\n"
        "dump Button3 Button5\n"
        "click Panel7\n"
        "tick 4\n"
        "dump\n",
        true);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 6u) << r.out;

    EXPECT_EQ(r.dumps[0], (QJsonObject{{"Phase", 0}, {"Timer1", QJsonObject{{"Enabled", false}, {"Interval", 100}}}}))
        << "a stopped timer does not tick";
    EXPECT_EQ(r.dumps[1]["Panel3"]["Color"].toString(), "clSilver");
    EXPECT_EQ(r.dumps[1]["Panel3"]["BevelOuter"].toString(), "bvLowered");
    EXPECT_EQ(r.dumps[1]["Panel2"]["Color"].toString(), "clBtnFace");

    TForm1 f;
    f.Panel3Click();
    f.Panel7Click();
    for (int i = 0; i < 14; ++i) f.timerTick();
    expectSameState(r.dumps[2], f, "after START and 14 ticks");
    EXPECT_EQ(r.dumps[2]["Panel7"]["Caption"].toString(), QString::fromUtf8(f[ElementId::Panel7].caption()));
    f.Button3Click();  // Space on the focused button
    expectSameState(r.dumps[3], f, "after Space");
    EXPECT_NE(r.dumps[3]["Phase"], r.dumps[2]["Phase"]) << "the trigger button did not act";
    EXPECT_TRUE(r.dumps[4]["Button5"]["Focused"].toBool());
    EXPECT_FALSE(r.dumps[4]["Button3"].toObject().contains("Focused"));
    f.Panel7Click();
    expectSameState(r.dumps[5], f, "ticks after STOP are dropped");
}

TEST_F(ScenarioRun, ClicksOnPicturesTheLabelAndHiddenButtonsDoNothing) {
    const RunResult r = run(
        "click Panel4\n"
        "dump\n"
        "click Image4\nclick Image3\nclick Label1\nclick Panel1\nclick PaintBox1\nclick Button5\nclick Button3\n"
        "dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_FALSE(r.dumps[0]["Button5"]["Visible"].toBool(true));
    EXPECT_EQ(r.dumps[0], r.dumps[1]);
}

// Compares a shot with the composite of a fresh form wherever no widget covers
// the scene; every pixel must be a scale x scale block.
int differencesFromFreshScene(const Bitmap& shot, int scale) {
    const TForm1 fresh;
    const Bitmap scene = compositeScene(fresh);
    int differences = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            bool covered = false;
            for (ElementId id : {ElementId::Panel1, ElementId::Button3, ElementId::Button5})
                covered = covered || fresh.windowRect(id).contains(x, y);
            if (covered) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    differences += !(shot.at(x * scale + dx, y * scale + dy) == scene.at(x, y));
        }
    return differences;
}

Bitmap readPng(const std::string& file) {
    const std::string bytes = readFile(file);
    return decodePng({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

TEST_F(ScenarioRun, ShotsShowTheSceneAtScaleOneAndTwo) {
    const RunResult r = run("shot " + path("one.png") + "\nshot " + path("two.png") + " 2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Bitmap one = readPng(path("one.png"));
    const Bitmap two = readPng(path("two.png"));
    ASSERT_EQ(one.width(), 633);
    ASSERT_EQ(one.height(), 377);
    ASSERT_EQ(two.width(), 1266);
    ASSERT_EQ(two.height(), 754);
    EXPECT_EQ(differencesFromFreshScene(one, 1), 0);
    EXPECT_EQ(differencesFromFreshScene(two, 2), 0);
    // The left column is in the picture too, with its sky blue.
    EXPECT_EQ(one.at(56, 80), (Rgb{166, 202, 240}));
    EXPECT_EQ(two, enlarge(one, 2)) << "widgets are enlarged as blocks too";
}

// How far a GIF frame strays from the lossless shot of the same state: the
// palette holds 256 colours, the window more (anti-aliased text and edges).
struct Likeness {
    int differing = 0;
    int worstChannel = 0;
};

Likeness compare(const Bitmap& gifFrame, const Bitmap& shot) {
    Likeness l;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Rgb a = gifFrame.at(x, y);
            const Rgb b = shot.at(x, y);
            if (a == b) continue;
            ++l.differing;
            l.worstChannel = std::max({l.worstChannel, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    return l;
}

TEST_F(ScenarioRun, RecordWritesALoopingGifOfNPlusOneFrames) {
    const RunResult r = run("shot " + path("still.png") + "\nrecord " + path("still.gif") + " 2\n" +
                            "click Panel5\nclick Panel7\ntick 30\n" +
                            "shot " + path("moving.png") + " 2\nrecord " + path("moving.gif") + " 3 2\n" +
                            "dump Phase\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const DecodedGif still = readGif(path("still.gif"));
    ASSERT_TRUE(still.ok);
    EXPECT_EQ(still.width, 633);
    EXPECT_EQ(still.height, 377);
    EXPECT_TRUE(still.loopsForever);
    EXPECT_EQ(still.delays, (std::vector<int>{10, 10, 10}));
    ASSERT_EQ(still.frames.size(), 3u);
    EXPECT_EQ(still.frames[2], still.frames[0]) << "nothing ticks while the timer is stopped";

    const DecodedGif moving = readGif(path("moving.gif"));
    ASSERT_TRUE(moving.ok);
    EXPECT_EQ(moving.width, 1266);
    EXPECT_EQ(moving.height, 754);
    ASSERT_EQ(moving.frames.size(), 4u);
    EXPECT_NE(moving.frames[1], moving.frames[2]);
    TForm1 f;
    f.Panel5Click();
    f.Panel7Click();
    for (int i = 0; i < 33; ++i) f.timerTick();
    EXPECT_EQ(r.dumps.at(0)["Phase"].toInt(), f.Phase) << "record ticks as tick does";

    const struct {
        const Bitmap& frame;
        const char* shot;
    } pairs[] = {{still.frames[0], "still.png"}, {moving.frames[0], "moving.png"}};
    for (const auto& p : pairs) {
        const Bitmap shot = readPng(path(p.shot));
        ASSERT_EQ(shot.width(), p.frame.width()) << p.shot;
        const Likeness l = compare(p.frame, shot);
        EXPECT_LT(l.differing, shot.width() * shot.height() / 100) << p.shot;
        EXPECT_LE(l.worstChannel, 8) << p.shot;
        EXPECT_EQ(p.frame.at(56, 80), shot.at(56, 80)) << p.shot << ": the column's sky blue";
    }
}

TEST_F(ScenarioRun, ErrorsStopTheRunWithTheLineAndStatusTwo) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::string unwritable = path("missing-directory/x.png");
    for (const Case& c : {
             Case{"dump Phase\nfly away\n", "line 2: unknown command 'fly'"},
             Case{"# note\n\nclick Panel10\n", "line 3: unknown element 'Panel10'"},
             Case{"tick x\n", "line 1: bad number 'x'"},
             Case{"key Escape\n", "line 1: unknown key 'Escape' (Tab, Space or Return)"},
             Case{"shot\n", "line 1: shot needs a file name"},
             Case{"dump\nshot " + unwritable + "\n", "line 2: cannot write '" + unwritable + "'"},
             Case{"record " + unwritable + " 3\n", "line 1: cannot write '" + unwritable + "'"},
         }) {
        const RunResult r = run(c.script + "dump Phase\n");
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.err, c.message + "\n") << c.script;
        EXPECT_EQ(r.out.find("\"Phase\":0}\n{"), std::string::npos) << "ran past the error: " << c.script;
    }
}

TEST_F(ScenarioRun, WhatEarlierLinesWroteStaysWritten) {
    const RunResult r = run("dump Phase\nshot " + path("kept.png") + "\nclick Nowhere\nshot " + path("never.png") + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "{\"Phase\":0}\n");
    EXPECT_TRUE(fs::exists(path("kept.png")));
    EXPECT_FALSE(fs::exists(path("never.png")));
}

TEST_F(ScenarioRun, MissingScriptOrExtraArgumentsIsStatusTwo) {
    const std::string missing = path("no-such-script.txt");
    int status = std::system(("'" KOVAREX_SCENARIO "' '" + missing + "' 2>'" + path("err") + "'").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(readFile(path("err")), "kovarex-scenario: cannot read '" + missing + "'\n");
    status = std::system(("'" KOVAREX_SCENARIO "' a b 2>'" + path("err") + "'").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(readFile(path("err")), "usage: kovarex-scenario [SCRIPT]\n");
}

}  // namespace
}  // namespace kovarex::test
