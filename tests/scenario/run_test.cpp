// Runs the built kovarex-scenario on small scripts and checks what it prints and
// writes against the core driven directly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <fstream>
#include <sstream>

#include "form1.h"
#include "support/gif_reader.h"
#include "support/scenario_session.h"
#include "scene/art_library.h"
#include "scene/compositor.h"
#include "scope/input.h"
#include "scope/scope_view.h"
#include "scene/pixel_font.h"
#include "session/readings.h"
#include "support/bad_streams.h"
#include "support/read_file.h"
#include "texts/languages.h"

namespace kovarex::test {
namespace {

using e2e::Input;
using e2e::runScenario;
using e2e::runScenarioFile;
using e2e::runScenarioWith;
using e2e::ScenarioRun;

const std::string kStoppedWarning = "warning: the animation is stopped, so tick changes nothing (click Panel7 starts it)";
// These two lines must open the --help text, and they also follow every "unknown option" message
// expected below, so a change to the tool's synopsis is made here once.
const std::string kSynopsis =
    "usage: kovarex-scenario [-q] [SCRIPT | -]\n"
    "       kovarex-scenario --help | --version\n";
// What a click that reaches nothing adds to its message: the captions shown,
// top to bottom, and every form name.
std::string namesShowing(std::initializer_list<const char*> captions) {
    // Each caption is quoted and all but the first get a comma before them, so {"START", "1"}
    // becomes ("START", "1") in the message. The caller gives the captions in the order the tool
    // lists them; a wrong order fails the comparison.
    std::string list;
    for (const char* caption : captions) list += std::string(list.empty() ? "" : ", ") + '"' + caption + '"';
    // Only the captions depend on the state. The form names are one fixed text, so an element
    // added to the form or taken from it has to be changed here by hand.
    return "; name a caption shown now (" + list +
           ") or a form name (Button3, Button5, Image1 to Image32, Image35, Image37, Image39, Image43, Image52, Image57, "
           "Image64 to Image73, Image76, Label1, PaintBox1, PaintBox2, Panel1 to Panel9)";
}
// The captions of a form nobody has clicked yet. After START the first one reads STOP, and in the
// mode of Panel4 the buttons "1" and "2" drop out, so those cases build their own list.
const std::string kNamesAtStart = namesShowing({"START", "režim:", "kladný impuls", "záporný impuls", "jeden vstup",
                                                "společný vstup", "1", "tvarovač", "2", "dělič kmitočtu"});

std::string pathIn(const ScenarioRun& run, const char* name) { return run.path(name).toStdString(); }

// The dumped values of the animation state against a TForm1 driven directly.
void expectSameState(const QJsonObject& dump, const TForm1& f, const char* when) {
    // A key that is missing or not a number reads as -1 and not as 0, so a lost key cannot pass
    // for a state that happens to be 0.
    EXPECT_EQ(dump["Phase"].toInt(-1), f.Phase) << when;
    EXPECT_EQ(dump["SourceTick"].toInt(-1), f.SourceTick) << when;
    EXPECT_EQ(dump["LevelR1"].toInt(-1), f.Levels.LevelR1) << when;
    EXPECT_EQ(dump["LevelT1"].toInt(-1), f.Levels.LevelT1) << when;
    EXPECT_EQ(dump["LevelT2"].toInt(-1), f.Levels.LevelT2) << when;
    EXPECT_EQ(dump["Timer1"]["Enabled"].toBool(), f.Timer1.Enabled) << when;
    // The dump counts its points from 0 and the form's array is read from 1, so entry 143 here
    // meets OutputTrace[144]. Each dumped point is a pair of x and y, and at(1) is the y.
    const QJsonArray last = dump["OutputTrace"].toArray().at(143).toArray();
    EXPECT_EQ(last.at(1).toInt(-1), f.OutputTrace[144].y) << when;
}

// A bare dump, with no names after it, prints the whole state on one line. Some keys are compared
// as whole objects, so a field added to Timer1 or Image66 fails here as well as a changed value.
TEST(ScenarioTool, StartDumpHoldsEveryKey) {
    ScenarioRun r;
    runScenario(r, "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.errors, "");
    ASSERT_EQ(r.dumps.size(), 1u);
    const QJsonObject& d = r.dumps[0];
    // The exact number of keys catches one added to the dump or lost from it, though the lines
    // below look at only a few of them. The element part grows with kElementCount; the other
    // numbers are to be changed with the dump's format.
    EXPECT_EQ(d.size(), 8 + 1 + kElementCount + 2);
    EXPECT_EQ(d["Timer1"].toObject(), (QJsonObject{{"Enabled", false}, {"Interval", 100}}));
    EXPECT_EQ(d["Panel2"]["Caption"].toString(), QString::fromUtf8("kladný impuls"));
    EXPECT_EQ(d["Panel2"]["Color"].toString(), "clSilver");
    EXPECT_EQ(d["Panel2"]["BevelOuter"].toString(), "bvLowered");
    EXPECT_EQ(d["Panel1"]["Color"].toString(), "clSkyBlue");
    EXPECT_EQ(d["Panel9"]["Color"].toString(), "clWhite");
    EXPECT_EQ(d["Image66"].toObject(),
              (QJsonObject{{"Left", 136}, {"Top", 168}, {"Width", 25}, {"Height", 33}, {"Visible", true}}));
    // The default is true, so a missing Visible fails the check instead of passing for false.
    EXPECT_EQ(d["PaintBox1"]["Visible"].toBool(true), false);
    // Focused is written only for the control that has the focus, here Button3 from the start. For
    // the others the key is absent rather than false, which is why Button5 is asked whether it
    // contains it.
    EXPECT_TRUE(d["Button3"]["Focused"].toBool());
    EXPECT_FALSE(d["Button5"].toObject().contains("Focused"));
    EXPECT_EQ(d["InputTrace"].toArray().size(), 144);
    EXPECT_EQ(d["OutputTrace"].toArray().at(0).toArray(), (QJsonArray{0, 0}));
}

// The script and a TForm1 driven by direct calls go through the same lesson side by side. The form
// is never reset, so each comparison holds only at its place in the sequence, and a step added to
// the script needs its call on the form.
TEST(ScenarioTool, ClicksKeysAndTicksReachTheFormLikeTheUsersWould) {
    ScenarioRun r;
    runScenario(r,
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
                "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const std::vector<QJsonObject>& dumps = r.dumps;
    EXPECT_EQ(r.errors.toStdString(), "line 3: " + kStoppedWarning + "\nline 15: " + kStoppedWarning + "\n");
    ASSERT_EQ(r.dumps.size(), 6u) << r.output;

    // A dump with names holds those keys and nothing else, so the whole object can be compared.
    EXPECT_EQ(dumps[0], (QJsonObject{{"Phase", 0}, {"Timer1", QJsonObject{{"Enabled", false}, {"Interval", 100}}}}))
        << "a stopped timer does not tick";
    EXPECT_EQ(dumps[1]["Panel3"]["Color"].toString(), "clSilver");
    EXPECT_EQ(dumps[1]["Panel3"]["BevelOuter"].toString(), "bvLowered");
    EXPECT_EQ(dumps[1]["Panel2"]["Color"].toString(), "clBtnFace");

    // Catches up with the script from its start: Panel3, START and 14 ticks. The script's first
    // tick 5 has no call here because the timer was not yet running.
    TForm1 f;
    f.Panel3Click();
    f.Panel7Click();
    for (int i = 0; i < 14; ++i) f.timerTick();
    expectSameState(dumps[2], f, "after START and 14 ticks");
    EXPECT_EQ(dumps[2]["Panel7"]["Caption"].toString(), QString::fromUtf8(f[ElementId::Panel7].caption()));
    f.Button3Click();  // Space on the focused button
    expectSameState(dumps[3], f, "after Space");
    // Without this the comparison above would also pass if Space and Button3Click both did
    // nothing.
    EXPECT_NE(dumps[3]["Phase"], dumps[2]["Phase"]) << "the trigger button did not act";
    EXPECT_TRUE(dumps[4]["Button5"]["Focused"].toBool());
    EXPECT_FALSE(dumps[4]["Button3"].toObject().contains("Focused"));
    // The form gets the STOP click but none of the script's four ticks after it, so the states
    // agree only if the tool dropped them.
    f.Panel7Click();
    expectSameState(dumps[5], f, "ticks after STOP are dropped");
}

// Covers what a Windows editor may put in a script: a byte order mark, CR LF line ends, a tab
// before a comment. An unhandled mark would become part of the first command, and an unhandled CR
// part of the last word on each line.
TEST(ScenarioTool, AWindowsScriptWithCommentsAfterCommandsRunsFromAFile) {
    ScenarioRun windows;
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows: joined, the "c" of click would be read as part of \xBF.
    runScenarioFile(windows, QString::fromUtf8("\xEF\xBB\xBF" "click Panel5  # the divider\r\n"
                                               "click Panel7\t# START\r\n"
                                               "\r\n"
                                               "tick 0 # no tick is no warning\r\n"
                                               "tick 30\r\n"
                                               "dump Phase SourceTick # after three seconds\r\n"));
    ASSERT_EQ(windows.exitCode, 0) << windows.errors.toStdString();
    EXPECT_EQ(windows.errors, "");
    TForm1 f;
    f.Panel5Click();
    f.Panel7Click();
    // Thirty ticks at the timer's 100 ms are the three seconds the script speaks of; its tick 0
    // adds none.
    for (int i = 0; i < 30; ++i) f.timerTick();
    ASSERT_EQ(windows.dumps.size(), 1u) << windows.output;
    EXPECT_EQ(windows.dumps[0], (QJsonObject{{"Phase", f.Phase}, {"SourceTick", f.SourceTick}}));
}

// A form name is accepted even for an element that does not react or is hidden, so the run ends
// with 0. A caption is different: in this same mode "click 1" is refused as unknown, since the
// button is not shown.
TEST(ScenarioTool, ClicksOnPicturesTheLabelAndHiddenButtonsDoNothing) {
    ScenarioRun r;
    runScenario(r,
                "click Panel4\n"
                "dump\n"
                "click Image4\nclick Image3\nclick Label1\nclick Panel1\nclick PaintBox1\nclick Button5\nclick Button3\n"
                "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const std::vector<QJsonObject>& dumps = r.dumps;
    ASSERT_EQ(r.dumps.size(), 2u);
    // Makes sure the mode of Panel4 did hide the button; otherwise the clicks on it below would
    // test nothing. The default true makes a missing key fail.
    EXPECT_FALSE(dumps[0]["Button5"]["Visible"].toBool(true));
    EXPECT_EQ(dumps[0], dumps[1]);
}

// Compares a shot with the composite of a fresh form at the shot's scale
// wherever no widget covers the scene.
int differencesFromFreshScene(const Bitmap& shot, int scale) {
    // The form is in its starting state, so this suits only scripts that have not changed the
    // picture. The loops follow the composite's size, not the shot's, so a shot of a wrong size
    // needs its own check.
    const TForm1 fresh;
    const Bitmap scene = compositeScene(fresh, scale);
    int differences = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            // The composite holds the scene alone, while a shot also has the left column and the
            // buttons drawn over it. Their rectangles are in layout pixels, hence the division: at
            // scale 2 the shot's x of 113 is layout x 56.
            bool covered = false;
            for (ElementId id : {ElementId::Panel1, ElementId::Button3, ElementId::Button5})
                covered = covered || fresh.windowRect(id).contains(x / scale, y / scale);
            if (covered) continue;
            differences += !(shot.at(x, y) == scene.at(x, y));
        }
    return differences;
}

// The pixels of the layout rectangle `area` of a shot at `scale` that differ
// from the block their pixel of the 1x shot would make.
int differencesFromBlocks(const Bitmap& one, const Bitmap& scaledShot, int scale, const Rect& area) {
    // Counts pixels of the scaled shot, so one layout pixel can add up to 4 at scale 2 and 9 at
    // scale 3. Layout pixel (56, 80) at scale 2 is compared with the four at x 112 and 113, y 160
    // and 161. A shot merely enlarged from 1x gives 0.
    int differences = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    differences += !(scaledShot.at(x * scale + dx, y * scale + dy) == one.at(x, y));
    return differences;
}

Bitmap readPng(const std::string& file) {
    const std::string bytes = readFile(file);
    return decodePng({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

// A shot without a number is at scale 1. The sizes are asserted before pixels are compared,
// because the comparisons index both pictures by the same coordinates.
TEST(ScenarioTool, ShotsShowTheSceneAtScaleOneTwoAndThree) {
    ScenarioRun r;
    runScenario(r, "shot @one.png\nshot @two.png 2\nshot @three.png 3\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const Bitmap one = readPng(pathIn(r, "one.png"));
    const Bitmap two = readPng(pathIn(r, "two.png"));
    ASSERT_EQ(one.width(), 633);
    ASSERT_EQ(one.height(), 377);
    ASSERT_EQ(two.width(), 1266);
    ASSERT_EQ(two.height(), 754);
    EXPECT_EQ(differencesFromFreshScene(one, 1), 0);
    EXPECT_EQ(differencesFromFreshScene(two, 2), 0);
    const Bitmap three = readPng(pathIn(r, "three.png"));
    ASSERT_EQ(three.width(), 1899);
    ASSERT_EQ(three.height(), 1131);
    EXPECT_EQ(differencesFromFreshScene(three, 3), 0);
    // The left column is in the picture too, with its sky blue, and its
    // captions are drawn at the shot's scale rather than enlarged from 1x.
    const TForm1 fresh;
    const Rect column = fresh.windowRect(ElementId::Panel1);
    // A spot of the column where no caption is drawn, so its colour is the plain background at
    // each scale. The comparison with the fresh scene skips the column, which would leave its
    // absence unnoticed.
    EXPECT_EQ(one.at(56, 80), (Rgb{166, 202, 240}));
    EXPECT_EQ(two.at(2 * 56, 2 * 80), (Rgb{166, 202, 240}));
    // Zero would mean the column was only enlarged. The margin of 100 asks for more than a few
    // stray pixels, since text drawn anew at the larger size differs along its edges throughout
    // the column.
    EXPECT_GT(differencesFromBlocks(one, two, 2, column), 100);
    EXPECT_GT(differencesFromBlocks(one, three, 3, column), 100);
}

// The scope's commands: its picture is the core's, drawn from the model with
// the values set, the cursors at their times; off, a scopeshot is refused,
// and the scene's shot is the same with the scope shown or not.
TEST(ScenarioTool, ScopeShotsAreTheCoresPictureOfTheModel) {
    // First the refusal: nothing has turned the scope on in this run, so scopeshot fails instead
    // of writing a picture.
    ScenarioRun r;
    runScenario(r, "click Panel4\nscopeshot @refused.png\n");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.errors.contains("scopeshot needs the scope shown")) << r.errors.toStdString();

    ScenarioRun s;
    // The first shot comes before any value is set and the second with the scope on, so their
    // equality covers both set and scope. The cursors are given once in seconds and once in
    // milliseconds, to try both forms.
    runScenario(s, "click Panel4\nclick Panel7\ntick 5\nshot @before.png\nset Un 0.5\nset seed 3\nscope on\n"
                   "cursor A 2\ncursor B 20000ms\nscopeshot @scope.png 2\nshot @after.png\nscope loop\n"
                   "scopeshot @loop.png\nscope off\n");
    ASSERT_EQ(s.exitCode, 0) << s.errors.toStdString();
    // Un in the script is the input's noise and seed its seed; the rest stays at the defaults. The
    // same input serves the experiment run further down, which sets the same two values.
    scope::Input in = scope::defaultInput();
    in.noise = 0.5;
    in.seed = 3;
    const scope::Traces t = scope::tracesOf(circuit::Mode::Shaper, circuit::defaultParameters(), in, scope::kColumns);
    scope::Picture p;
    // Cursor A is at 2 s, and cursor B, given as 20000ms, has to land on the end of the window.
    // One Picture is used for all three comparisons, so each render must stand directly before the
    // check that reads its bitmap.
    p.render(t, {2, scope::kWindowSeconds}, scope::View::Time, ",", 2);
    EXPECT_TRUE(readPng(pathIn(s, "scope.png")) == p.bitmap());
    // The cursors are kept when the view changes to the loop: the script does not set them again.
    // This scopeshot has no number, so the scale is 1.
    p.render(t, {2, scope::kWindowSeconds}, scope::View::Loop, ",", 1);
    EXPECT_TRUE(readPng(pathIn(s, "loop.png")) == p.bitmap());
    EXPECT_TRUE(readPng(pathIn(s, "before.png")) == readPng(pathIn(s, "after.png")));

    // The experiment's rows are the scope's values: set there, the model's
    // and the input's alike, the scope draws them.
    ScenarioRun e;
    runScenario(e, "click Panel4\nexperiment Un 0.5\nexperiment seed 3\nexperiment Rb 47k\nscope on\n"
                   "scopeshot @experiment.png\n");
    ASSERT_EQ(e.exitCode, 0) << e.errors.toStdString();
    circuit::Parameters weak = circuit::defaultParameters();
    weak.rb = 47e3;
    // This script sets no cursor, so they stand where the scope first puts them, at a quarter and
    // at three quarters of the window.
    p.render(scope::tracesOf(circuit::Mode::Shaper, weak, in, scope::kColumns),
             {scope::kWindowSeconds * 0.25, scope::kWindowSeconds * 0.75}, scope::View::Time, ",", 1);
    EXPECT_TRUE(readPng(pathIn(e, "experiment.png")) == p.bitmap());
}

// The manual page describes every command the usage lists, each as a tagged
// paragraph (".TP" then ".BR scope" or ".BI cursor ..."), and names each of
// the scope's input values that set takes.
TEST(ScenarioTool, TheManualPageDescribesEveryCommandAndTheInputsNames) {
    std::ifstream file(KOVAREX_SCENARIO_MANUAL);
    std::stringstream manual;
    manual << file.rdbuf();
    // A file that could not be opened also leaves the text empty, and stopping here gives one
    // clear failure instead of one for each command.
    ASSERT_FALSE(manual.str().empty());
    ScenarioRun r;
    runScenarioWith(r, {"--help"}, Input::Closed);
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream usage(r.output);
    std::set<std::string> commands;
    // A command's line in the usage has exactly two spaces and then a small letter; the synopsis
    // and the table of modes are indented deeper. "  record FILE.gif N [SCALE]" gives "record",
    // cut at the first space or bar. The set keeps a command listed on several lines once.
    for (std::string line; std::getline(usage, line);)
        if (line.size() > 3 && line.starts_with("  ") && line[2] >= 'a' && line[2] <= 'z')
            commands.insert(line.substr(2, line.find_first_of(" |", 2) - 2));
    // Two commands known to exist show that the filter above found them. With an empty set the
    // loop over the commands would pass without checking anything.
    EXPECT_TRUE(commands.contains("scopeshot") && commands.contains("cursor")) << r.output;
    // The paragraph's tag is the line after .TP, its first word the command.
    const auto tagged = [&](const std::string& word) {
        // Goes from one .TP to the next and looks only at the line after each, so a command merely
        // mentioned in running text does not count as described.
        for (size_t tp = manual.str().find(".TP\n"); tp != std::string::npos; tp = manual.str().find(".TP\n", tp + 1)) {
            // The 4 is the length of ".TP" with its line end, so the piece taken is the next line
            // without its own line end.
            std::istringstream tag(manual.str().substr(tp + 4, manual.str().find('\n', tp + 4) - tp - 4));
            std::string macro, first;
            tag >> macro >> first;
            // The macro may be .B, .BR or .BI, as they all begin with .B. The word may carry an
            // opening quote: reading stops at a space, so a quoted tag such as "cursor " arrives
            // as the quote and cursor.
            if (macro.starts_with(".B") && (first == word || first == "\"" + word || first.starts_with("\"" + word + " ")))
                return true;
        }
        return false;
    };
    for (const std::string& c : commands) EXPECT_TRUE(tagged(c)) << c << " has no paragraph in the manual";
    // The line ends on both sides make the name the whole tag, so a short name cannot be found
    // inside a longer one.
    for (const scope::InputDef& def : scope::kInputs)
        EXPECT_NE(manual.str().find("\n.B " + std::string(def.name) + "\n"), std::string::npos) << def.name;
}

// lang shows the captions in another language: the shots differ from the Czech
// one only inside the left column and the two buttons, the dumps not at all,
// and back in Czech the shot is the Czech one again.
TEST(ScenarioTool, LangChangesOnlyTheCaptionsOfTheShots) {
    QString script = "click Panel7\ntick 25\ndump\nshot @cs.png\n";
    QStringList codes;
    // Languages are told apart by address, so the loop has to take them by reference; a copy would
    // never equal czech() and Czech would be played twice.
    for (const texts::Language& l : texts::languages())
        if (&l != &texts::czech()) codes += QString::fromUtf8(l.code.data(), static_cast<qsizetype>(l.code.size()));
    for (const QString& code : codes) script += "lang " + code + "\nshot @" + code + ".png\ndump\n";
    script += "lang cs\nshot @back.png\ndump\n";
    ScenarioRun r;
    runScenario(r, script);
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // One dump before any lang, one for each other language and one after the return to Czech. The
    // count must be right for the loop below to prove anything about every language.
    ASSERT_EQ(r.dumps.size(), static_cast<size_t>(codes.size()) + 2);
    const QJsonObject& czechDump = r.dumps.front();
    for (const QJsonObject& d : r.dumps) EXPECT_EQ(d, czechDump);
    // The caption in the dump is the form's own, which stays Czech, and STOP also shows that the
    // animation was running when the pictures were taken.
    EXPECT_EQ(czechDump["Panel7"]["Caption"].toString(), "STOP");

    const TForm1 fresh;
    // The shots here are at scale 1, so their pixels can be compared with the layout rectangles
    // directly.
    const auto underACaption = [&](int x, int y) {
        for (ElementId id : {ElementId::Panel1, ElementId::Button3, ElementId::Button5})
            if (fresh.windowRect(id).contains(x, y)) return true;
        return false;
    };
    const Bitmap czech = readPng(pathIn(r, "cs.png"));
    for (const QString& code : codes) {
        const Bitmap shot = readPng(pathIn(r, (code + ".png").toUtf8().constData()));
        ASSERT_EQ(shot.width(), czech.width());
        int differing = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.at(x, y) != czech.at(x, y)) {
                    ++differing;
                    // An assertion, not an expectation: it leaves the test at the first pixel
                    // outside the captions, where a moved picture could otherwise report
                    // thousands.
                    ASSERT_TRUE(underACaption(x, y)) << code.toStdString() << " differs at " << x << ", " << y;
                }
        // The check inside the loop also passes for two equal pictures, so this one demands that
        // the language did change something.
        EXPECT_GT(differing, 0) << code.toStdString();
    }
    EXPECT_TRUE(readPng(pathIn(r, "back.png")) == czech);
}

// explain speaks the language shown: after lang every text is the catalogue's
// for the Czech one, under the same keys, and after lang cs the line is the
// Czech one again, byte for byte.
TEST(ScenarioTool, ExplainPrintsTheTextsInTheLanguageShown) {
    // Czech is among the languages gone through, so there are n explains in the loop, one before
    // it and one after, n + 2 in all.
    std::string script = "click Panel7\ntick 12\nclick Button3\nexplain\n";
    for (const texts::Language& l : texts::languages()) script += "lang " + std::string(l.code) + "\nexplain\n";
    script += "lang cs\nexplain\n";
    ScenarioRun r;
    runScenario(r, QString::fromStdString(script));
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    const size_t n = texts::languages().size();
    ASSERT_EQ(r.dumps.size(), n + 2);
    const QJsonObject& czech = r.dumps.front();
    // QJsonObject gives its keys in sorted order, so this list is alphabetical whatever order the
    // tool prints them in.
    ASSERT_EQ(czech.keys(), (QStringList{"event", "mode", "now"}));
    EXPECT_EQ(czech["event"]["key"].toString(), "positive-ug2-switched");
    for (size_t i = 0; i < n; ++i) {
        const texts::Language& l = texts::languages()[i];
        const QJsonObject& shown = r.dumps[i + 1];
        for (const QString& part : czech.keys()) {
            EXPECT_EQ(shown[part]["key"], czech[part]["key"]) << l.code;
            // The catalogue is looked up by the Czech text itself. For Czech the lookup must
            // therefore give the same text back, and for the others their translation, while the
            // key beside it stays the same.
            const std::string text = czech[part]["text"].toString().toStdString();
            EXPECT_EQ(shown[part]["text"].toString().toStdString(), texts::lookUp(l, text))
                << l.code << " " << part.toStdString();
        }
        if (&l != &texts::czech()) {
            EXPECT_NE(shown, czech) << l.code;
        }
    }
    // The first line, in Czech before any lang, and the last, after lang cs.
    const size_t firstEnd = r.output.find('\n') + 1;
    // The output ends with a line end, so the search starts one character before it and finds the
    // end of the last line but one. For "a\nb\n" that is position 1, and the last line is "b\n".
    // Both pieces keep their line end and are compared as printed.
    EXPECT_EQ(r.output.substr(r.output.rfind('\n', r.output.size() - 2) + 1), r.output.substr(0, firstEnd));
}

// The same lesson by keys alone and by the mouse: every mode, START and both
// trigger buttons. The dumps are the same but for the focus, which the mouse
// gives the button it clicks; a key leaves it where it was.
TEST(ScenarioTool, AKeyboardLessonDumpsAsTheSameLessonClicked) {
    struct Step {
        const char* key;
        const char* click;
    };
    // The keys follow their own order, not the panels' numbers: 3 is Panel6 and 5 is Panel4.
    constexpr Step kModes[]{{"1", "Panel2"}, {"2", "Panel3"}, {"3", "Panel6"},
                            {"4", "Panel8"}, {"5", "Panel4"}, {"6", "Panel5"}};
    QString keys;
    QString clicks;
    for (const Step& mode : kModes) {
        // Each round starts with the animation stopped: S starts it here, and the S at the end of
        // the round stops it again. Without that last one the next mode's S would stop instead of
        // start.
        for (const auto& [key, click] : {Step{mode.key, mode.click}, Step{"S", "Panel7"}}) {
            keys += QString("key %1\n").arg(key);
            clicks += QString("click %1\n").arg(click);
        }
        // The two trigger steps are spaced by ticks so that each can act on a running animation.
        // In a mode that hides the buttons, a key must do as little as the click does.
        const QString rest = "tick 7\n%1\ntick 3\n%2\ntick 1\ndump\n%3\ndump\n";
        keys += rest.arg("key A", "key B", "key S");
        clicks += rest.arg("click Button5", "click Button3", "click Panel7");
    }
    ScenarioRun byKeys;
    ScenarioRun byMouse;
    runScenario(byKeys, keys);
    runScenario(byMouse, clicks);
    ASSERT_EQ(byKeys.exitCode, 0) << byKeys.errors.toStdString();
    ASSERT_EQ(byMouse.exitCode, 0) << byMouse.errors.toStdString();
    // Six modes with two dumps each, the even ones while running and the odd ones after the stop.
    ASSERT_EQ(byKeys.dumps.size(), 12u);
    ASSERT_EQ(byMouse.dumps.size(), byKeys.dumps.size());
    // Works on a copy, so the dumps themselves stay whole for the later checks. The button's
    // object is a copy too and has to be put back after Focused is removed.
    const auto withoutFocus = [](QJsonObject dump) {
        for (const char* button : {"Button3", "Button5"}) {
            QJsonObject b = dump[button].toObject();
            b.remove("Focused");
            dump[button] = b;
        }
        return dump;
    };
    for (size_t i = 0; i < byKeys.dumps.size(); ++i)
        EXPECT_EQ(withoutFocus(byKeys.dumps[i]), withoutFocus(byMouse.dumps[i])) << "dump " << i;
    // Dumps 0 and 2 are the first two modes, both running. If the mode keys and clicks had no
    // effect, the two lessons would still agree with each other, and this shows they had one.
    EXPECT_NE(byKeys.dumps[0], byKeys.dumps[2]) << "the modes differ";
    EXPECT_TRUE(byKeys.dumps[0]["Timer1"].toObject()["Enabled"].toBool()) << "S started";
    EXPECT_FALSE(byKeys.dumps[1]["Timer1"].toObject()["Enabled"].toBool()) << "S stopped";
}

// The tool plays in Czech whatever the user's locale, as every script and its
// dumps expect; only `lang` shows another language.
TEST(ScenarioTool, PlaysInCzechWhateverTheLocale) {
    const QString script = "click Panel7\ntick 12\nclick Button3\nexplain\n";
    ScenarioRun plain;
    runScenario(plain, script);
    ScenarioRun german;
    // The function sets up the environment for the tool's process. LC_ALL and LC_MESSAGES have to
    // go because they take precedence over LANG, and one left from the user's shell would hide the
    // German setting.
    runScenarioWith(german, {}, Input::Piped, script.toUtf8(), [] {
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANGUAGE", "de", 1);
        ::setenv("LANG", "de_DE.UTF-8", 1);
    });
    ASSERT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    ASSERT_EQ(german.exitCode, 0) << german.errors.toStdString();
    EXPECT_EQ(german.output, plain.output);
    ASSERT_EQ(plain.dumps.size(), 1u);
    const std::string text = plain.dumps[0]["event"].toObject()["text"].toString().toStdString();
    // Equal outputs prove something only if German has other words for this text, which is checked
    // here.
    EXPECT_NE(texts::lookUp(*texts::languageFromCode("de"), text), text) << "a text German translates";
}

// How far a GIF frame strays from the lossless shot of the same state: the
// palette holds 256 colours, the window more (anti-aliased text and edges).
struct Likeness {
    // The number of pixels that are not exactly equal, and the largest difference in any single
    // channel among them. (10, 20, 30) against (12, 20, 25) counts one pixel and a worst channel
    // of 5.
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

void expectLike(const Bitmap& gifFrame, const Bitmap& shot, const std::string& what) {
    ASSERT_EQ(shot.width(), gifFrame.width()) << what;
    const Likeness l = compare(gifFrame, shot);
    // Less than one pixel in a hundred: a 633 × 377 shot has 238641 pixels, so at most 2385 may
    // differ, and no channel by more than 8.
    EXPECT_LT(l.differing, shot.width() * shot.height() / 100) << what;
    EXPECT_LE(l.worstChannel, 8) << what;
    // The column's background is a large even area where a small shift would be seen, so it gets
    // no tolerance at all.
    EXPECT_EQ(gifFrame.at(56, 80), shot.at(56, 80)) << what << ": the column's sky blue";
}

// The first frame is the state before any tick and each tick adds one, so record 2 gives three
// frames and record 0 a single one. The scale is the second number: 3 2 is three ticks at twice
// the size.
TEST(ScenarioTool, RecordWritesALoopingGifOfNPlusOneFrames) {
    ScenarioRun r;
    runScenario(r,
                "shot @still.png\nrecord @still.gif 2\nrecord @now.gif 0\n"
                "click Panel5\nclick Panel7\ntick 30\n"
                "shot @moving.png 2\nrecord @moving.gif 3 2\n"
                "dump Phase\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.errors.toStdString(), "wrote " + pathIn(r, "still.png") + " (633 × 377)\n" +  //
                                          "wrote " + pathIn(r, "still.gif") + " (3 frames)\n" +  //
                                          "wrote " + pathIn(r, "now.gif") + " (1 frame)\n" +     //
                                          "wrote " + pathIn(r, "moving.png") + " (1266 × 754)\n" +
                                          "wrote " + pathIn(r, "moving.gif") + " (4 frames)\n")
        << "record warns of nothing and says what it wrote";
    const DecodedGif still = readGif(pathIn(r, "still.gif"));
    ASSERT_TRUE(still.ok);
    EXPECT_EQ(still.width, 633);
    EXPECT_EQ(still.height, 377);
    EXPECT_TRUE(still.loopsForever);
    // GIF counts delays in hundredths of a second, so 10 is the timer's 100 ms and the film runs
    // at the speed of the window.
    EXPECT_EQ(still.delays, (std::vector<int>{10, 10, 10}));
    ASSERT_EQ(still.frames.size(), 3u);
    EXPECT_EQ(still.frames[2], still.frames[0]) << "nothing ticks while the timer is stopped";

    const DecodedGif moving = readGif(pathIn(r, "moving.gif"));
    ASSERT_TRUE(moving.ok);
    EXPECT_EQ(moving.width, 1266);
    EXPECT_EQ(moving.height, 754);
    ASSERT_EQ(moving.frames.size(), 4u);
    EXPECT_NE(moving.frames[1], moving.frames[2]);
    TForm1 f;
    f.Panel5Click();
    f.Panel7Click();
    // Thirty ticks from tick and three from record: recording moves the form on for the commands
    // after it and does not put it back.
    for (int i = 0; i < 33; ++i) f.timerTick();
    EXPECT_EQ(r.dumps.at(0)["Phase"].toInt(), f.Phase) << "record ticks as tick does";

    // Each shot was taken directly before its recording, so it shows the state of frame 0, before
    // the first recorded tick.
    expectLike(still.frames[0], readPng(pathIn(r, "still.png")), "still");
    expectLike(moving.frames[0], readPng(pathIn(r, "moving.png")), "moving");
}

// "1" is Button3 with negative pulses; -q leaves out only what was written.
TEST(ScenarioTool, CaptionsAndQuotedFileNamesReachWhatTheySay) {
    // Panel7 is clicked by START and later by STOP, since a caption counts only while it is shown.
    // Inside a quoted file name a backslash keeps the quote as part of the name.
    const QString script =
        "click \"záporný impuls\"\nclick START\ntick 20\nclick 1\ndump Phase Panel7\n"
        "click STOP\nclick \"dělič kmitočtu\"\nshot \"@my slide.png\" 2\nrecord \"@a \\\"quoted\\\" film.gif\" 1\ndump Panel5\n";
    TForm1 f;
    f.Panel3Click();
    f.Panel7Click();
    for (int i = 0; i < 20; ++i) f.timerTick();
    f.Button3Click();
    for (const QStringList& arguments : {QStringList{}, QStringList{"-q"}}) {
        ScenarioRun r;
        // The @ names are filled in for each run separately, because every ScenarioRun has a
        // folder of its own.
        runScenarioWith(r, arguments, Input::Piped, e2e::withPlaceholders(r, script));
        const std::string what = arguments.join(' ').toStdString();
        ASSERT_EQ(r.exitCode, 0) << what << r.errors.toStdString();
        const std::vector<QJsonObject>& dumps = r.dumps;
        ASSERT_EQ(dumps.size(), 2u) << what;
        EXPECT_EQ(dumps[0]["Phase"].toInt(), f.Phase) << what;
        EXPECT_EQ(dumps[0]["Panel7"]["Caption"].toString(), "STOP") << what;
        EXPECT_EQ(dumps[1]["Panel5"]["Color"].toString(), "clSilver") << what;
        EXPECT_EQ(readPng(pathIn(r, "my slide.png")).width(), 1266) << what;
        EXPECT_EQ(readGif(pathIn(r, "a \"quoted\" film.gif")).frames.size(), 2u) << what;
        const std::string said = "wrote " + pathIn(r, "my slide.png") + " (1266 × 754)\nwrote " +
                                 pathIn(r, "a \"quoted\" film.gif") + " (2 frames)\n";
        EXPECT_EQ(r.errors.toStdString(), arguments.isEmpty() ? said : "") << what;
    }
}

// From START through the transient into the first stable state, new colours
// come in (the highlight of the conducting transistor): every frame of the
// recording stays as close to the shot of its state as the first.
TEST(ScenarioTool, EveryFrameOfARecordingIsLikeTheShotOfItsState) {
    constexpr int kTicks = 16;
    ScenarioRun recorded;
    runScenario(recorded, QString("click Panel2\nclick Panel7\nrecord @r.gif %1\n").arg(kTicks));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors.toStdString();
    QString shots = "click Panel2\nclick Panel7\n";
    // The shot stands before the tick, so picture 0 is the state before any tick and picture 16
    // the state after sixteen, as with the frames. The tick after the last shot changes no
    // picture.
    for (int i = 0; i <= kTicks; ++i) shots += QString("shot @%1.png\ntick\n").arg(i);
    ScenarioRun shot;
    runScenario(shot, shots);
    ASSERT_EQ(shot.exitCode, 0) << shot.errors.toStdString();

    const DecodedGif gif = readGif(pathIn(recorded, "r.gif"));
    ASSERT_TRUE(gif.ok);
    ASSERT_EQ(gif.frames.size(), static_cast<size_t>(kTicks + 1));
    // The first frame uses the palette shared by the film. A later frame with new colours needs a
    // table of its own, or those colours would be replaced by the nearest old ones.
    EXPECT_FALSE(gif.ownColourTables.front());
    EXPECT_TRUE(gif.ownColourTables.back()) << "the highlight brought colours the first frame lacked";
    for (int i = 0; i <= kTicks; ++i)
        expectLike(gif.frames[static_cast<size_t>(i)], readPng(shot.path(QString("%1.png").arg(i)).toStdString()),
                   "frame " + std::to_string(i));
}

// Each script gets one more dump at its end. An error must stop the run, so that dump never shows
// in the output, while everything printed before the error does.
TEST(ScenarioTool, ErrorsStopTheRunWithTheLineAndStatusTwo) {
    struct Case {
        std::string script;
        std::string output;  // what the lines before the error printed
        std::string message;
    };
    // This run is never started; it only lends its folder to the paths in the table, so it must
    // live until the loop is done.
    ScenarioRun r0;
    const std::string unwritable = pathIn(r0, "missing-directory/x.png");
    const std::string unwritableGif = pathIn(r0, "missing-directory/x.gif");
    // Folders with the right endings get past the check of the file name, so that the failure
    // comes from the writing itself.
    ASSERT_TRUE(QDir(r0.dir.path()).mkdir("folder.png") && QDir(r0.dir.path()).mkdir("folder.gif"));
    const std::string folderPng = pathIn(r0, "folder.png");
    const std::string folderGif = pathIn(r0, "folder.gif");
    const std::string phase0 = "{\"Phase\":0}\n";
    // Limits are tried one above: 864000 ticks of 100 ms are 86400 s, a day, and 36000 frames are
    // 3600 s, an hour. 2147483647 must be refused as too many and not as a bad number. The last
    // case shows that lines are counted correctly after a byte order mark and with CR LF.
    for (const Case& c : {
             Case{"dump Phase\nfly away\n", phase0, "line 2: unknown command 'fly'"},
             Case{"# note\n\nclick Panel10\n", "", "line 3: unknown element 'Panel10'" + kNamesAtStart},
             Case{"tick x\n", "", "line 1: bad number 'x'"},
             Case{"key Escape\n", "", "line 1: unknown key 'Escape' (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"},
             Case{"shot\n", "", "line 1: shot needs a file name"},
             Case{"dump Phase\nshot " + unwritable + "\n", phase0,
                  "line 2: cannot write '" + unwritable + "': No such file or directory"},
             Case{"record " + unwritableGif + " 3\n", "", "line 1: cannot write '" + unwritableGif + "': No such file or directory"},
             Case{"shot \"" + folderPng + "\"\n", "", "line 1: cannot write '" + folderPng + "': Is a directory"},
             Case{"record \"" + folderGif + "\" 3\n", "", "line 1: cannot write '" + folderGif + "': Is a directory"},
             Case{"dump Phase\nshot \"x.png\n", phase0, "line 2: unterminated quote"},
             Case{"click Panel4\nclick 1\n", "",
                  "line 2: unknown element '1'" + namesShowing({"START", "režim:", "kladný impuls", "záporný impuls", "jeden vstup",
                                                                "společný vstup", "tvarovač", "dělič kmitočtu"})},
             Case{"click Panel7\ntick 864001\n", "", "line 2: too many ticks '864001' (at most 864000, a day)"},
             Case{"tick 2147483647\n", "", "line 1: too many ticks '2147483647' (at most 864000, a day)"},
             Case{"record r.gif 36001\n", "", "line 1: too many ticks '36001' (at most 36000, an hour of frames)"},
             Case{"dump Phase\nshot x.jpg\n", phase0, "line 2: shot writes PNG: 'x.jpg' must end in .png"},
             Case{"record r.PNG 3\n", "", "line 1: record writes GIF: 'r.PNG' must end in .gif"},
             Case{"\xEF\xBB\xBF" "dump Phase # first\r\nclick Panel7\r\nclick Nowhere\r\n", phase0,
                  "line 3: unknown element 'Nowhere'" + namesShowing({"STOP", "režim:", "kladný impuls", "záporný impuls",
                                                                      "jeden vstup", "společný vstup", "1", "tvarovač", "2",
                                                                      "dělič kmitočtu"})},
         }) {
        ScenarioRun r;
        runScenario(r, QString::fromStdString(c.script + "dump Phase\n"));
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_EQ(r.errors.toStdString(), c.message + "\n") << c.script;
        EXPECT_EQ(r.output, c.output) << "the run went on past the error: " << c.script;
    }
}

// However the bytes fail to reach the disk, the picture that was there stays
// byte for byte and nothing is left beside it; the message is one line, the
// program's, in English after lang as before it.
TEST(ScenarioTool, AFailedShotOrRecordLeavesTheOldFileAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> inChild;
        bool readOnlyFolder;
        const char* file;  // in the run's folder; "full" names a link to /dev/full
        std::string reason;
    };
    // Not a picture at all, so a file rewritten in any way cannot be mistaken for the old one.
    const QByteArray oldBytes = "the picture of last week's lesson";
    for (const std::string command : {"shot", "record"}) {
        const std::string extension = command == "shot" ? ".png" : ".gif";
        for (const Case& c : {
                 Case{"a file-size limit", [] { test::limitFileSize(20480); }, false, "lesson", "File too large"},
                 Case{"a read-only folder", test::dropFileOverridesForGood, true, "lesson", "Permission denied"},
                 Case{"a full disk", {}, false, "full", "No space left on device"},
             }) {
            const std::string what = command + " under " + c.what;
            ScenarioRun r;
            const std::string file = pathIn(r, (c.file + extension).c_str());
            // Every write to /dev/full fails with "No space left on device", so a link to it
            // stands in the folder for a full disk.
            if (std::string_view(c.file) == "full") {
                std::filesystem::create_symlink("/dev/full", file);
            } else {
                // The file is closed at the end of this block, which puts the old bytes on disk
                // before the tool starts.
                QFile old(QString::fromStdString(file));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
            }
            // Taken before the run, so that a temporary file left behind afterwards shows as an
            // extra name.
            const std::set<std::string> names = test::namesIn(r.dir.path().toStdString());
            if (c.readOnlyFolder) {
                ASSERT_TRUE(QFile::setPermissions(r.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            }
            // The scale of 3 makes the picture big enough to run into the 20480-byte limit. For
            // record the first 3 is the number of ticks.
            const std::string line = command + " \"" + file + "\"" + (command == "record" ? " 3 3" : " 3");
            runScenarioWith(r, {}, Input::Piped, QByteArray::fromStdString("lang de\n" + line + "\ndump Phase\n"), c.inChild);
            // Done right after the run and before the checks, for every case: a folder left
            // read-only could not be emptied when the run is cleaned up.
            QFile::setPermissions(r.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            EXPECT_EQ(r.exitCode, 2) << what;
            EXPECT_EQ(r.errors.toStdString(), "line 2: cannot write '" + file + "': " + c.reason + "\n") << what;
            EXPECT_EQ(r.output, "") << what;
            if (std::string_view(c.file) == "full") {
                // The tool must not have put an ordinary file in the place of the device the link
                // points to.
                EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << what;
            } else {
                EXPECT_TRUE(readFile(file) == oldBytes.toStdString()) << what;
            }
            EXPECT_EQ(test::namesIn(r.dir.path().toStdString()), names) << what;
        }
    }
}

// Whatever is lost on the way to standard output is said, and the run fails.
TEST(ScenarioTool, OutputThatCannotBeWrittenIsAnError) {
    struct Stream {
        const char* what;
        std::function<void()> inChild;
        std::string reason;
    };
    // Both functions act in the tool's process, not in the test's. Opening /dev/full succeeds and
    // only writing fails, so the two streams give different reasons from the system.
    for (const Stream& stream : {
             Stream{"a full disk", [] { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); }, "No space left on device"},
             Stream{"a closed output", [] { ::close(STDOUT_FILENO); }, "Bad file descriptor"},
         }) {
        struct Case {
            QStringList arguments;
            std::string script;
            std::string errors;
        };
        // The message begins with the place of the loss: the script's line for dump and explain,
        // the program's name for the options, which have no line. The loss is reported at the
        // first line that prints, so the dump added at the end is never reached.
        for (const Case& c : {
                 Case{{}, "dump Phase\n", "line 1: "},
                 Case{{}, "click Panel7\ntick 3\nexplain\n", "line 3: "},
                 Case{{"--help"}, "", "kovarex-scenario: "},
                 Case{{"--version"}, "", "kovarex-scenario: "},
             }) {
            const std::string what = std::string(stream.what) + ": " + c.arguments.join(' ').toStdString() + c.script;
            ScenarioRun r;
            runScenarioWith(r, c.arguments, Input::Piped, QByteArray::fromStdString(c.script + "dump Phase\n"), stream.inChild);
            EXPECT_EQ(r.exitCode, 2) << what;
            EXPECT_EQ(r.errors.toStdString(), c.errors + "cannot write standard output: " + stream.reason + "\n") << what;
        }
    }
    // A file opened later does not take the place of a closed output.
    ScenarioRun r;
    // A newly opened file gets the lowest free descriptor, which is 1 once standard output is
    // closed. The dump after the first shot would then go into whatever file held it, instead of
    // failing as it should.
    runScenarioWith(r, {}, Input::Piped, e2e::withPlaceholders(r, "shot @a.png\ndump Phase\nshot @b.png\n"),
                    [] { ::close(STDOUT_FILENO); });
    EXPECT_EQ(r.errors.toStdString(), "wrote " + pathIn(r, "a.png") + " (633 × 377)\nline 2: cannot write standard output: Bad file descriptor\n");
    EXPECT_EQ(readPng(pathIn(r, "a.png")).width(), 633);
    EXPECT_FALSE(QFile::exists(r.path("b.png")));
}

// A name with a NUL would write the file named by what comes before it.
TEST(ScenarioTool, ABadFileNameWritesNothing) {
    ScenarioRun r;
    QFile notes(r.path("notes"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly) && notes.write("a teacher's notes") > 0);
    notes.close();
    // The length is given because the text holds a NUL, where a conversion without it would stop.
    // The 19 counts the NUL and the line end, and has to change with the text.
    runScenarioWith(r, {}, Input::Piped, e2e::withPlaceholders(r, QString::fromLatin1("shot \"@notes\0.png\"\n", 19)));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.errors.toStdString(), "line 1: bad file name: it holds a control character (\\x00)\n");
    EXPECT_EQ(readFile(pathIn(r, "notes")), "a teacher's notes");
    EXPECT_EQ(test::namesIn(r.dir.path().toStdString()), (std::set<std::string>{"notes"}));
}

// An error does not undo earlier work: the dump and the first shot stay, and the shot after the
// refused click is not made.
TEST(ScenarioTool, WhatEarlierLinesWroteStaysWritten) {
    ScenarioRun r;
    runScenario(r, "dump Phase\nshot @kept.png\nclick Nowhere\nshot @never.png\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.output, "{\"Phase\":0}\n");
    EXPECT_TRUE(QFile::exists(r.path("kept.png")));
    EXPECT_FALSE(QFile::exists(r.path("never.png")));
}

TEST(ScenarioTool, CommandLineAndStandardInput) {
    ScenarioRun help;
    runScenarioWith(help, {"--help"});
    ASSERT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.errors, "");
    const std::string usage = help.output;
    // A search backwards from position 0 can only match at the very start, so this asks whether
    // the usage begins with the synopsis.
    EXPECT_EQ(usage.rfind(kSynopsis, 0), 0u) << usage;
    EXPECT_NE(usage.find("record FILE.gif N [SCALE]"), std::string::npos) << usage;
    EXPECT_NE(usage.find("click takes a form name or a caption as shown now"), std::string::npos) << usage;
    EXPECT_NE(usage.find("    Panel3  \"záporný impuls\"  \"2\" lower   \"1\" upper\n"), std::string::npos) << usage;

    // Never run either; its folder gives a path that does not exist and a folder to pass as a
    // script.
    ScenarioRun folder;
    const std::string missing = pathIn(folder, "no-such-script.txt");
    struct Case {
        QStringList arguments;
        Input input;
        int status;
        std::string output;
        std::string errors;
    };
    // Options are read from left to right: an unknown one before --help is an error, while one
    // after it is not reached. The usage goes to standard output when asked for and to standard
    // error with status 2 when no script can be read or too many are named. /dev/zero has no line
    // end, so only the length limit ends its first line.
    for (const Case& c : {
             Case{{"-h"}, Input::Closed, 0, usage, ""},
             Case{{"--version"}, Input::Closed, 0, "kovarex-scenario " KOVAREX_VERSION "\n", ""},
             Case{{QString::fromStdString(missing)}, Input::Piped, 2, "",
                  "kovarex-scenario: cannot read '" + missing + "': No such file or directory\n"},
             Case{{"-"}, Input::Piped, 0, "{\"Phase\":0}\n", ""},
             Case{{"-q", "-"}, Input::Piped, 0, "{\"Phase\":0}\n", ""},
             Case{{"-"}, Input::Closed, 2, "", "kovarex-scenario: cannot read standard input: Bad file descriptor\n"},
             Case{{"--bogus"}, Input::Piped, 2, "", "kovarex-scenario: unknown option '--bogus'\n" + kSynopsis},
             Case{{"-", "-x"}, Input::Piped, 2, "", "kovarex-scenario: unknown option '-x'\n" + kSynopsis},
             Case{{"--bogus", "--help"}, Input::Piped, 2, "", "kovarex-scenario: unknown option '--bogus'\n" + kSynopsis},
             Case{{"-q", "--help", "--bogus"}, Input::Piped, 0, usage, ""},
             Case{{"--"}, Input::Piped, 2, "", "kovarex-scenario: unknown option '--'\n" + kSynopsis},
             Case{{folder.dir.path()}, Input::Piped, 2, "",
                  "kovarex-scenario: '" + folder.dir.path().toStdString() + "' is a folder, not a script\n"},
             Case{{"a", "b"}, Input::Piped, 2, "", usage},
             Case{{"/dev/zero"}, Input::Piped, 2, "", "line 1: longer than 8192 bytes\n"},
             Case{{}, Input::Closed, 2, "", usage},
             Case{{}, Input::Terminal, 2, "", usage},
         }) {
        const std::string what = c.arguments.join(' ').toStdString() + " with input " + std::to_string(int(c.input));
        ScenarioRun r;
        // Every case gets the same script on its input, so an empty expected output also shows
        // that the tool did not run it.
        runScenarioWith(r, c.arguments, c.input, "dump Phase\n");
        EXPECT_EQ(r.exitCode, c.status) << what;
        EXPECT_EQ(r.output, c.output) << what;
        EXPECT_EQ(r.errors.toStdString(), c.errors) << what;
    }
}

// The circuit model in a script: the values set change the verdict and the
// netlist but not the picture, and the netlist written is one ngspice reads,
// with the operating point verdict printed.
TEST(ScenarioTool, SlowPlaysTheSwitchOverTicksAndOffFlipsItInOne) {
    // The three runs differ only in what stands before this common part. Fifteen ticks bring the
    // circuit to rest with T1 conducting, so that Button3 has a state to switch.
    const QString before = "click Panel2\nclick Panel7\ntick 15\n";
    const QString after = "click Button3\ntick 5\ndump Image17 Image22\ntick 40\ndump Image17 Image22 Image37\n";
    ScenarioRun slow;
    runScenario(slow, "slow on\n" + before + after);
    ScenarioRun off;
    runScenario(off, "slow on\nslow off\n" + before + after);
    ScenarioRun plain;
    runScenario(plain, before + after);
    for (const ScenarioRun* r : {&slow, &off, &plain}) {
        ASSERT_EQ(r->exitCode, 0) << r->errors.toStdString();
        ASSERT_EQ(r->dumps.size(), 2u);
    }
    const QJsonObject& slowly = slow.dumps[0];
    const QJsonObject& atOnce = plain.dumps[0];
    EXPECT_TRUE(slowly["Image17"]["Visible"].toBool()) << "five ticks in, T1 still conducts";
    EXPECT_FALSE(slowly["Image22"]["Visible"].toBool());
    EXPECT_TRUE(atOnce["Image22"]["Visible"].toBool()) << "in one tick T2 conducts";
    EXPECT_EQ(slow.dumps[1], plain.dumps[1]) << "played out, the picture is the one-tick flip's";
    // Switching slow on and off again before the lesson must leave no trace, so both dumps are
    // compared with those of the plain run.
    EXPECT_EQ(off.dumps, plain.dumps);
}

TEST(ScenarioTool, TheModelsCommandsSetJudgeAndExportTheCircuit) {
    ScenarioRun r;
    // Later values replace earlier ones: Rb 22k takes the place of the R2 set before it, as the
    // written deck shows, and the last two lines change the circuit again before pulse.
    runScenario(r, "set R2 47k\nset beta 30\nverdict\nshot @after.png\nset Rb 22k\nnetlist @deck.cir\nverdict\n"
                   "set Rb 10k\nset beta 100\npulse\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(differencesFromFreshScene(readPng(pathIn(r, "after.png")), 1), 0);
    std::vector<QJsonObject> lines;
    std::istringstream out(r.output);
    for (std::string line; std::getline(out, line);) lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    // Two verdicts and the pulse; set, shot and netlist print nothing on standard output.
    ASSERT_EQ(lines.size(), 3u) << r.output;
    EXPECT_FALSE(lines[0]["holds"].toBool());
    const QJsonArray lost = lines[0]["points"].toArray();
    // A circuit that no longer holds has a single operating point, and both collectors at the same
    // voltage mean that neither transistor has won.
    ASSERT_EQ(lost.size(), 1);
    EXPECT_NEAR(lost[0]["voltages_V"]["c1"].toDouble(), 5.05, 0.01);
    EXPECT_NEAR(lost[0]["voltages_V"]["c2"].toDouble(), 5.05, 0.01);
    EXPECT_TRUE(lines[1]["holds"].toBool());
    EXPECT_TRUE(lines[2]["switched"].toBool());
    EXPECT_EQ(lines[2]["after"].toString(), "T2");

    // ngspice's operating point of the written deck, from T1 conducting.
    std::string deck = readFile(pathIn(r, "deck.cir"));
    // The deck has the values of the moment it was written, Rb 22k and beta 30, not those set on
    // the later lines.
    ASSERT_NE(deck.find("R2 c1 b2 22000\n"), std::string::npos) << deck;
    ASSERT_NE(deck.find("BF=30 "), std::string::npos) << deck;
    // The circuit has two stable states, and the .nodeset leads ngspice to the one with T1
    // conducting, so that it solves the state compared below. The lines must go before the closing
    // .end, after which nothing is read.
    deck.insert(deck.rfind(".end"), ".options RELTOL=1e-6\n.nodeset v(c1)=0.1 v(c2)=6 v(b1)=0.7 v(b2)=0.05\n"
                                    ".control\nop\nprint v(c1) v(c2) v(b1) v(b2) i(vcc)\nquit 0\n.endc\n");
    const std::string run = pathIn(r, "op.cir");
    // The unnamed stream is destroyed at the end of the statement, so the file is complete before
    // ngspice opens it.
    std::ofstream(run) << deck;
    FILE* pipe = popen(("ngspice -b '" + run + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string spice;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) spice.append(chunk, n);
    ASSERT_EQ(pclose(pipe), 0) << "ngspice is missing or failed: " << spice;
    // Finds "v(c1) = " in the printout and reads the number after it; the 3 is the length of " =
    // ". A missing name gives NAN, which no comparison accepts, so the check using it fails too.
    const auto value = [&](const std::string& name) {
        const std::size_t at = spice.find(name + " = ");
        EXPECT_NE(at, std::string::npos) << name << " missing from " << spice;
        return at == std::string::npos ? NAN : std::strtod(spice.c_str() + at + name.size() + 3, nullptr);
    };
    const QJsonObject held = lines[1]["points"].toArray()[0].toObject();
    for (const char* node : {"c1", "c2", "b1", "b2"}) {
        const double expected = value(std::string("v(") + node + ")");
        // One part in a hundred, but never tighter than 10 mV: 60 mV at 6 V and 10 mV at 0.1 V,
        // where one percent would be only 1 mV.
        EXPECT_NEAR(held["voltages_V"][node].toDouble(), expected, std::max(0.01 * std::abs(expected), 0.010)) << node;
    }
    // SPICE counts the current into a source's positive terminal, so a supply that delivers
    // current prints a negative number and the sign is turned.
    const double supply = -value("i(vcc)");
    EXPECT_NEAR(held["supply_A"].toDouble(), supply, 0.02 * supply);
}

// values on draws only the plates beside the meters into the shots, and
// leaves the form, and so every dump, as it was; off again, the shot is the
// one without them.
TEST(ScenarioTool, ValuesAddOnlyThePlatesToTheShots) {
    ScenarioRun r;
    runScenario(r, "click Panel7\ntick 15\ndump\nshot @plain.png\nvalues on\ndump\nshot @on.png\n"
                   "values off\ndump\nshot @off.png\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    ASSERT_EQ(r.dumps.size(), 3u);
    EXPECT_EQ(r.dumps[1], r.dumps[0]);
    EXPECT_EQ(r.dumps[2], r.dumps[0]);
    const Bitmap plain = readPng(pathIn(r, "plain.png"));
    const Bitmap on = readPng(pathIn(r, "on.png"));
    EXPECT_TRUE(readPng(pathIn(r, "off.png")) == plain);
    ASSERT_EQ(on.width(), plain.width());
    // The plates' size is written out here and holds at scale 1, so a wider plate has to be
    // changed in this place too.
    const auto onAPlate = [](int x, int y) {
        for (const Point p : {session::kPlatePlace.left, session::kPlatePlace.right})
            if (Rect{p.x, p.y, 60, kTextHeight + 4}.contains(x, y)) return true;
        return false;
    };
    int differing = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x)
            if (on.at(x, y) != plain.at(x, y)) {
                ++differing;
                ASSERT_TRUE(onAPlate(x, y)) << x << ", " << y;
            }
    // The loop alone would also pass if values on drew nothing.
    EXPECT_GT(differing, 200);
}

// A fault in a script: verdict, netlist and pulse follow it and the picture
// does not; a mode chosen since that lacks its part is an error, named.
TEST(ScenarioTool, AFaultIsFollowedByTheModelsCommandsUntilTakenOut) {
    ScenarioRun r;
    runScenario(r, "fault ce-short Q1\nverdict\npulse\nnetlist @faulty.cir\nshot @after.png\nfault none\nverdict\n"
                   "fault missing CIN2\nclick Panel6\nverdict\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.toStdString().find("line 10: the circuit shown has no part CIN2 for the fault missing (CIN1)"),
              std::string::npos)
        << r.errors.toStdString();
    EXPECT_EQ(differencesFromFreshScene(readPng(pathIn(r, "after.png")), 1), 0);
    std::vector<QJsonObject> lines;
    std::istringstream out(r.output);
    for (std::string line; std::getline(out, line);) lines.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    // Verdict and pulse under the fault, then the verdict with it taken out. The refused fourth
    // prints no line.
    ASSERT_EQ(lines.size(), 3u) << r.output;
    EXPECT_FALSE(lines[0]["holds"].toBool());
    // The short is a resistor of 0.001 Ω from the collector to ground, as the deck shows, so a
    // small voltage remains and the limit is 1 mV rather than 0.
    EXPECT_LT(lines[0]["points"].toArray()[0].toObject()["voltages_V"].toObject()["c1"].toDouble(), 1e-3);
    EXPECT_FALSE(lines[1]["switched"].toBool()) << "a pulse cannot open T2 while T1's collector is held at 0 V";
    EXPECT_TRUE(lines[2]["holds"].toBool());
    const std::string deck = readFile(pathIn(r, "faulty.cir"));
    // The first line of a SPICE deck is its title, so the fault can be named there without
    // changing the circuit.
    EXPECT_EQ(deck.rfind("Kovarex flip-flop, fault ce-short Q1\n", 0), 0u) << deck;
    EXPECT_NE(deck.find("RCE1 c1 0 0.001\n"), std::string::npos) << deck;
}

}  // namespace
}  // namespace kovarex::test
