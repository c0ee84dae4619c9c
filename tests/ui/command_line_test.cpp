// The command line: the program's own options, Qt's options let through, and a
// one-line answer with status 2 for anything else, in the language chosen; a
// lesson's options open the window in that lesson. The built program is run
// without a display, as a package test or a user in a terminal would, with
// settings of its own.

#include <gtest/gtest.h>

#include <QMenu>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include "desktop/classroom/classroom_menu.h"
#include "desktop/classroom/remembered_language.h"
#include "desktop/classroom/settings.h"
#include "desktop/startup/application_setup.h"
#include "desktop/startup/command_line.h"
#include "desktop/window/main_window.h"
#include "modes/mode_words.h"
#include "support/settings_folder.h"
#include "support/shown_language.h"
#include "texts/translation.h"
#include "version.h"

namespace kovarex {
namespace {

const texts::Language& language(std::string_view code) { return *texts::languageFromCode(code); }

// The messages and help are compared in English; Czech, the program's own, has
// a test of its own.
class CommandLineInEnglish : public ::testing::Test {
protected:
    CommandLineInEnglish() { texts::setLanguage(language("en")); }
    ~CommandLineInEnglish() override { texts::setLanguage(texts::czech()); }
};

TEST(CommandLine, ReadsOptionsAndLetsQtOptionsThrough) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool help = false;
        bool version = false;
        std::string platform{};
        std::string display{};
        int zoom = 1;
        bool fit = false;
        bool fullScreen = false;
        bool explain = false;
        ElementId mode = ElementId::None;
        bool run = false;
        int speed = 1;
        std::string_view language{};
    };
    for (const Case& c : {
             Case{.arguments = {}},
             Case{.arguments = {"--help"}, .help = true},
             Case{.arguments = {"-h"}, .help = true},
             Case{.arguments = {"--version"}, .version = true},
             Case{.arguments = {"-platform", "offscreen"}, .platform = "offscreen"},
             Case{.arguments = {"--platform", "offscreen", "--version"}, .version = true, .platform = "offscreen"},
             Case{.arguments = {"-display", ":5", "-reverse"}, .display = ":5"},
             // A value is taken as it stands, even when it looks like an option.
             Case{.arguments = {"-qwindowtitle", "--help"}},
             Case{.arguments = {"-style=fusion", "-stylesheet", "a.qss", "-platformtheme", "gtk3"}},
             Case{.arguments = {"--zoom", "2"}, .zoom = 2},
             Case{.arguments = {"--zoom=3", "-platform", "xcb"}, .platform = "xcb", .zoom = 3},
             Case{.arguments = {"--zoom", "1"}, .zoom = 1},
             Case{.arguments = {"--fullscreen"}, .fullScreen = true},
             Case{.arguments = {"--zoom", "2", "--fullscreen"}, .zoom = 2, .fullScreen = true},
             Case{.arguments = {"--explain", "--zoom", "2"}, .zoom = 2, .explain = true},
             // A lesson: each word of the page's links, the run switch and the three speeds.
             Case{.arguments = {"--mode", "plus"}, .mode = ElementId::Panel2},
             Case{.arguments = {"--mode=minus"}, .mode = ElementId::Panel3},
             Case{.arguments = {"--mode", "single"}, .mode = ElementId::Panel6},
             Case{.arguments = {"--mode", "common"}, .mode = ElementId::Panel8},
             Case{.arguments = {"--mode", "divider"}, .mode = ElementId::Panel5},
             Case{.arguments = {"--run"}, .run = true},
             // The values a link's flags and zoom take, as the page reads them.
             Case{.arguments = {"--run=yes", "--explain=1"}, .explain = true, .run = true},
             Case{.arguments = {"--zoom", "fit"}, .fit = true},
             Case{.arguments = {"--zoom", "fit", "--zoom", "2"}, .zoom = 2},
             Case{.arguments = {"--speed", "1"}},
             Case{.arguments = {"--speed=4"}, .speed = 4},
             Case{.arguments = {"--mode", "shaper", "--run", "--speed", "2", "--zoom", "2", "--fullscreen"},
                  .zoom = 2, .fullScreen = true, .mode = ElementId::Panel4, .run = true, .speed = 2},
             // The order on the line does not matter; the mode is still chosen first.
             Case{.arguments = {"--run", "--speed", "2", "--mode", "shaper"}, .mode = ElementId::Panel4, .run = true,
                  .speed = 2},
             Case{.arguments = {"--lang", "de"}, .language = "de"},
             Case{.arguments = {"--lang=cs", "--help"}, .help = true, .language = "cs"},
             Case{.arguments = {"--lang", "pl", "--lang", "sk"}, .language = "sk"},
         }) {
        const CommandLine parsed = parseCommandLine(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : std::string(c.arguments.front());
        EXPECT_EQ(mistakeLine(parsed), "") << shown;
        EXPECT_EQ(parsed.help, c.help) << shown;
        EXPECT_EQ(parsed.version, c.version) << shown;
        EXPECT_EQ(parsed.platform, c.platform) << shown;
        EXPECT_EQ(parsed.display, c.display) << shown;
        EXPECT_EQ(parsed.lesson.zoom.value_or(1), c.zoom) << shown;
        EXPECT_EQ(parsed.lesson.fit, c.fit) << shown;
        EXPECT_EQ(parsed.fullScreen, c.fullScreen) << shown;
        EXPECT_EQ(parsed.lesson.explain, c.explain) << shown;
        EXPECT_EQ(parsed.lesson.mode, c.mode) << shown;
        EXPECT_EQ(parsed.lesson.run, c.run) << shown;
        EXPECT_EQ(parsed.lesson.speed, c.speed) << shown;
        EXPECT_EQ(parsed.lesson.language ? parsed.lesson.language->code : "", c.language) << shown;
    }
}

TEST_F(CommandLineInEnglish, NamesTheMistakeInOneLine) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    for (const Case& c : {
             Case{{"--zoom"}, "kovarex: option '--zoom' needs a value; see 'kovarex --help'"},
             Case{{"--zoom", "4"}, "kovarex: --zoom takes 1, 2, 3 or fit, not '4'; see 'kovarex --help'"},
             Case{{"--zoom=0"}, "kovarex: --zoom takes 1, 2, 3 or fit, not '0'; see 'kovarex --help'"},
             Case{{"--zoom", "1.5"}, "kovarex: --zoom takes 1, 2, 3 or fit, not '1.5'; see 'kovarex --help'"},
             Case{{"--zoom", "02"}, "kovarex: --zoom takes 1, 2, 3 or fit, not '02'; see 'kovarex --help'"},
             Case{{"--mode", "square"},
                  "kovarex: --mode takes plus, minus, single, common, shaper or divider, not 'square'; "
                  "see 'kovarex --help'"},
             Case{{"--mode", "Shaper"},
                  "kovarex: --mode takes plus, minus, single, common, shaper or divider, not 'Shaper'; "
                  "see 'kovarex --help'"},
             Case{{"--mode"}, "kovarex: option '--mode' needs a value; see 'kovarex --help'"},
             Case{{"--speed", "3"}, "kovarex: --speed takes 1, 2 or 4, not '3'; see 'kovarex --help'"},
             Case{{"--speed=0.5"}, "kovarex: --speed takes 1, 2 or 4, not '0.5'; see 'kovarex --help'"},
             Case{{"--run=no"}, "kovarex: option '--run' takes only 1, yes or true; see 'kovarex --help'"},
             Case{{"--fullscreen=yes"}, "kovarex: option '--fullscreen' takes no value; see 'kovarex --help'"},
             Case{{"--fullscreen=yes"}, "kovarex: option '--fullscreen' takes no value; see 'kovarex --help'"},
             Case{{"--bogus=3"}, "kovarex: unknown option '--bogus'; see 'kovarex --help'"},
             Case{{"-platform=xcb"}, "kovarex: unknown option '-platform=xcb'; see 'kovarex --help'"},
             Case{{"lesson.txt"}, "kovarex: unexpected argument 'lesson.txt'; see 'kovarex --help'"},
             Case{{"-"}, "kovarex: unexpected argument '-'; see 'kovarex --help'"},
             Case{{"-platform"}, "kovarex: option '-platform' needs a value; see 'kovarex --help'"},
             Case{{"--version=2"}, "kovarex: option '--version' takes no value; see 'kovarex --help'"},
             // A mistake wins over --help: nothing is half done.
             Case{{"--help", "-x"}, "kovarex: unknown option '-x'; see 'kovarex --help'"},
             // Only the codes themselves: a locale name is not one.
             Case{{"--lang", "fr"}, "kovarex: --lang takes " + texts::languageCodes() + ", not 'fr'; see 'kovarex --help'"},
             Case{{"--lang=de_DE"},
                  "kovarex: --lang takes " + texts::languageCodes() + ", not 'de_DE'; see 'kovarex --help'"},
             Case{{"--lang"}, "kovarex: option '--lang' needs a value; see 'kovarex --help'"},
             Case{{"--set", "R2=470k"},
                  "kovarex: --set takes NAME=VALUE with a value in the part's range (Ucc 0–15 V, R2 1k–100k, "
                  "beta 5–500…), not 'R2=470k'; see 'kovarex --help'"},
             Case{{"--set", "R2"},
                  "kovarex: --set takes NAME=VALUE with a value in the part's range (Ucc 0–15 V, R2 1k–100k, "
                  "beta 5–500…), not 'R2'; see 'kovarex --help'"},
         }) {
        EXPECT_EQ(mistakeLine(parseCommandLine(c.arguments)), c.error) << c.arguments.front();
    }
}

// A teacher who adds --lang behind a mistyped option reads the message in
// that language, and the first mistake is the one named.
TEST(CommandLine, ALangAfterAMistakeStillChoosesTheLanguageOfTheMessage) {
    for (const auto& arguments : {std::vector<std::string_view>{"--zoom", "4", "--lang", "en"},
                                  std::vector<std::string_view>{"--zoom", "4", "--speed", "3", "--lang=en"},
                                  std::vector<std::string_view>{"--zoom", "4", "lesson.txt", "--lang", "en"}}) {
        const CommandLine parsed = parseCommandLine(arguments);
        ASSERT_NE(parsed.lesson.language, nullptr) << arguments.size();
        const test::ShownLanguage shown(*parsed.lesson.language);
        EXPECT_EQ(mistakeLine(parsed), "kovarex: --zoom takes 1, 2, 3 or fit, not '4'; see 'kovarex --help'");
    }
}

// Czech, with no choice made: the texts as written in the sources.
TEST(CommandLine, SpeaksCzechUnlessToldOtherwise) {
    ASSERT_EQ(&texts::currentLanguage(), &texts::czech());
    EXPECT_EQ(mistakeLine(parseCommandLine(std::vector<std::string_view>{"--zoom", "4"})),
              "kovarex: --zoom přijímá 1, 2, 3 nebo fit, ne „4“; viz „kovarex --help“");
    const std::string help = helpText();
    EXPECT_EQ(help.rfind("Použití: kovarex [VOLBA]...\n", 0), 0u) << help;
    // The accented value name keeps the column of the helps.
    EXPECT_NE(help.find("\n      --lang KÓD      zobrazí program v jazyce KÓD (" + texts::languageCodes() + ")\n"),
              std::string::npos)
        << help;
}

// The manual page describes every option the help lists, each as a tagged
// paragraph of its own (".TP" then ".B \-\-scope" or ".BI \-\-signal ...").
TEST(CommandLine, TheManualPageDescribesEveryOption) {
    std::ifstream file(KOVAREX_MANUAL);
    std::stringstream manual;
    manual << file.rdbuf();
    ASSERT_FALSE(manual.str().empty());
    std::istringstream help(helpText());
    int options = 0;
    for (std::string line; std::getline(help, line);) {
        const size_t at = line.find("--");
        if (!line.starts_with("  ") || at == std::string::npos || at > 6) continue;
        std::string name = line.substr(at, line.find(' ', at) - at);
        ++options;
        std::string roff;
        for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
        bool found = false;
        for (size_t tp = manual.str().find(".TP\n"); tp != std::string::npos && !found; tp = manual.str().find(".TP\n", tp + 1)) {
            const std::string tag = manual.str().substr(tp + 4, manual.str().find('\n', tp + 4) - tp - 4);
            for (size_t w = tag.find(roff); w != std::string::npos && !found; w = tag.find(roff, w + 1))
                found = tag.starts_with(".B") && (tag[w - 1] == ' ' || tag[w - 1] == '"') &&
                        (w + roff.size() == tag.size() || tag[w + roff.size()] == ' ' || tag[w + roff.size()] == '"');
        }
        EXPECT_TRUE(found) << name << " has no paragraph in the manual";
    }
    EXPECT_GE(options, 15);
}

struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer answerTo(std::vector<std::string_view> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = answerWithoutWindow(parseCommandLine(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST_F(CommandLineInEnglish, AnswersHelpVersionAndMistakesWithoutAWindow) {
    const Answer help = answerTo({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: kovarex [OPTION]...\n", 0), 0u) << help.out;
    for (std::string_view line :
         {"  -h, --help ", "      --version ", "      --zoom N ", "      --fullscreen ", "      --lang CODE ",
          "      --explain ", "      --mode WORD ", "      --run ", "      --speed N ",
          "plus, minus, single, common, shaper or divider",
          "-platform NAME"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;

    const Answer version = answerTo({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kovarex " + std::string(kVersion) + "\n");

    const Answer mistake = answerTo({"--help", "--nonsense"});
    EXPECT_EQ(mistake.status, 2);
    EXPECT_EQ(mistake.out, "");
    EXPECT_EQ(mistake.err, "kovarex: unknown option '--nonsense'; see 'kovarex --help'\n");

    EXPECT_EQ(answerTo({"-platform", "offscreen"}).status, std::nullopt);
    EXPECT_EQ(answerTo({"--mode", "shaper", "--run"}).status, std::nullopt);
}

// The window as the program opens it for a lesson, with the teacher's menu.
TEST(CommandLine, TheWindowOpensTheLessonItNames) {
    struct Case {
        std::vector<std::string_view> arguments;
        ElementId lowered;  // the selector of the mode shown
        bool running;
        int interval;  // the real time between ticks
    };
    for (const Case& c : {
             Case{{"--mode", "shaper", "--run", "--speed", "2"}, ElementId::Panel4, true, 200},
             Case{{"--run"}, ElementId::Panel2, true, 100},
             Case{{"--mode", "divider", "--speed", "4"}, ElementId::Panel5, false, 400},
         }) {
        TForm1 form;
        MainWindow window(form);
        auto* menu = new ClassroomMenu(window);
        openLesson(window, parseCommandLine(c.arguments).lesson);
        window.show();
        const std::string shown(c.arguments.front());
        for (const ModeWord& m : kModeWords)
            EXPECT_EQ(form[m.selector].bevelOuter() == Bevel::bvLowered, m.selector == c.lowered) << m.word;
        EXPECT_EQ(form.Timer1.Enabled, c.running) << shown;
        EXPECT_EQ(form[ElementId::Panel7].caption(), c.running ? "STOP" : "START") << shown;
        EXPECT_EQ(window.timer().isActive(), c.running) << shown;
        EXPECT_EQ(window.timer().interval(), c.interval) << shown;
        menu->popup(QPoint(10, 10));
        EXPECT_TRUE(menu->speedAction(c.interval / 100)->isChecked()) << shown;
        menu->menu()->close();
        // Started before the first timeout: the history holds START's picture.
        EXPECT_EQ(menu->history().frameCount(), c.running ? 1u : 0u) << shown;
        window.setManualClock(true);
    }
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the built program with no display of any kind, its settings in `config`
// and the user's languages `locale` (LANG=C by default, whatever the test's own
// environment says).
Answer runProgram(const std::string& arguments, const std::string& config, const std::string& locale = "LANG=C") {
    // Named by the test's process: ctest runs the tests that start the program side by side.
    const std::string stem = ::testing::TempDir() + "kovarex_command_line_" + std::to_string(::getpid());
    const std::string out = stem + ".out";
    const std::string err = stem + ".err";
    // A program that hangs is ended, and its status says so.
    const std::string command = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL "
                                "-u LC_MESSAGES " + locale + " XDG_CONFIG_HOME='" + config +
                                "' '" + KOVAREX_BINARY + "' " + arguments + " >'" + out + "' 2>'" + err + "' </dev/null";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status)) return {std::nullopt, "", "ended by a signal"};
    return {WEXITSTATUS(status), readWhole(out), readWhole(err)};
}

TEST_F(CommandLineInEnglish, TheProgramAnswersWithoutADisplay) {
    const QTemporaryDir config;
    const auto runProgram = [&](const std::string& arguments) {
        return kovarex::runProgram("--lang en " + arguments, config.path().toStdString());
    };
    const Answer version = runProgram("--version");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "kovarex " + std::string(kVersion) + "\n");
    EXPECT_EQ(version.err, "");

    const Answer help = runProgram("-platform xcb --help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out, helpText());

    const Answer mistake = runProgram("--fulscreen");
    EXPECT_EQ(mistake.status, 2);
    EXPECT_EQ(mistake.out, "");
    EXPECT_EQ(mistake.err, "kovarex: unknown option '--fulscreen'; see 'kovarex --help'\n");

    const Answer badZoom = runProgram("--zoom 5");
    EXPECT_EQ(badZoom.status, 2);
    EXPECT_EQ(badZoom.out, "");
    EXPECT_EQ(badZoom.err, "kovarex: --zoom takes 1, 2, 3 or fit, not '5'; see 'kovarex --help'\n");

    const Answer badSpeed = runProgram("--mode shaper --speed 8");
    EXPECT_EQ(badSpeed.status, 2);
    EXPECT_EQ(badSpeed.out, "");
    EXPECT_EQ(badSpeed.err, "kovarex: --speed takes 1, 2 or 4, not '8'; see 'kovarex --help'\n");
}

// The language chosen in the menu is kept in the settings where the next start
// finds it; --lang shows another for one run and leaves the choice as it was.
TEST(CommandLine, TheRememberedLanguageOutlivesARunWithLang) {
    const QTemporaryDir config;
    // Where the program started with XDG_CONFIG_HOME=config keeps its settings.
    const test::SettingsFolder settings(config.path());
    const auto helpStart = [&](const std::string& arguments) {
        const std::string out = runProgram(arguments, config.path().toStdString()).out;
        return out.substr(0, out.find('['));
    };
    EXPECT_EQ(helpStart("--help"), "Použití: kovarex ") << "nothing chosen, a locale the program does not speak: Czech";

    EXPECT_EQ(&rememberedLanguage(), &texts::czech());
    rememberLanguage(language("de"));
    EXPECT_EQ(&rememberedLanguage(), &language("de"));
    EXPECT_EQ(helpStart("--help"), "Aufruf: kovarex ");
    EXPECT_EQ(helpStart("--lang pl --help"), "Użycie: kovarex ");
    EXPECT_EQ(helpStart("--help"), "Aufruf: kovarex ") << "--lang is not remembered";
    EXPECT_EQ(&rememberedLanguage(), &language("de"));

    const Answer bad = runProgram("--lang xx", config.path().toStdString());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "kovarex: --lang nimmt " + texts::languageCodes() + ", nicht „xx“; siehe „kovarex --help“\n");

    // A code the program does not speak (an edited file, a later version's) is no choice.
    ASSERT_TRUE(keepProgramSetting(QStringLiteral("language"), QStringLiteral("fr")));
    EXPECT_EQ(&rememberedLanguage(), &texts::czech());
    EXPECT_EQ(helpStart("--help"), "Použití: kovarex ");
}

// A first start speaks the user's language when the program has it, else
// Czech; a language chosen in the menu wins over it, and --lang over both.
TEST(CommandLine, TheFirstStartSpeaksTheUsersLanguage) {
    const QTemporaryDir config;
    const test::SettingsFolder settings(config.path());
    const auto helpStart = [&](const std::string& locale, const std::string& arguments = "--help") {
        const std::string out = runProgram(arguments, config.path().toStdString(), locale).out;
        return out.substr(0, out.find('['));
    };
    struct Case {
        const char* locale;
        const char* help;
    };
    for (const Case& c : {Case{"LANG=de_DE.UTF-8", "Aufruf: kovarex "}, Case{"LANG=sk_SK.UTF-8", "Použitie: kovarex "},
                          Case{"LC_MESSAGES=pl_PL.UTF-8 LANG=de_DE.UTF-8", "Użycie: kovarex "},
                          Case{"LANGUAGE=fr:en LANG=fr_FR.UTF-8", "Usage: kovarex "},
                          Case{"LANG=fr_FR.UTF-8", "Použití: kovarex "}, Case{"LANG=C", "Použití: kovarex "}})
        EXPECT_EQ(helpStart(c.locale), c.help) << c.locale;
    EXPECT_EQ(helpStart("LANG=de_DE.UTF-8", "--lang en --help"), "Usage: kovarex ");

    ASSERT_TRUE(rememberLanguage(texts::czech()));
    EXPECT_EQ(helpStart("LANG=de_DE.UTF-8"), "Použití: kovarex ") << "the menu's Czech wins";
    EXPECT_EQ(helpStart("LANG=de_DE.UTF-8", "--lang pl --help"), "Użycie: kovarex ");
}

// A FIFO where the settings file should be would hold the program up while it
// reads: anything but a regular file is no settings, said once on stderr, and
// --version does not even look.
TEST(CommandLine, ASettingsFileThatIsNoRegularFileIsNoSettings) {
    const QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Kovarex")));
    const std::string fifo = config.filePath(QStringLiteral("Kovarex/kovarex.conf")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    const Answer version = runProgram("--version", config.path().toStdString());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kovarex " + std::string(kVersion) + "\n");
    EXPECT_EQ(version.err, "");

    const Answer help = runProgram("--help", config.path().toStdString());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.substr(0, help.out.find('[')), "Použití: kovarex ") << "no settings: Czech";
    EXPECT_EQ(help.err, "kovarex: " + fifo + " není obyčejný soubor, nastavení se z něj nečtou\n");

    const test::SettingsFolder settings(config.path());
    EXPECT_EQ(&rememberedLanguage(), &texts::czech());
    EXPECT_FALSE(rememberLanguage(language("de"))) << "nor is anything written to it";
}

// --values is the lesson's values key, as a link's values=1 is.
TEST(CommandLine, ValuesIsALessonSwitch) {
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--values"}, {"--values=yes", "--mode", "shaper"}}) {
        const CommandLine parsed = parseCommandLine(arguments);
        EXPECT_EQ(mistakeLine(parsed), "") << arguments.front();
        EXPECT_TRUE(parsed.lesson.values) << arguments.front();
    }
    EXPECT_FALSE(parseCommandLine({}).lesson.values);
    const CommandLine refused = parseCommandLine(std::vector<std::string_view>{"--values=off"});
    EXPECT_NE(mistakeLine(refused), "");
    EXPECT_FALSE(refused.lesson.values);
}

// The experiment's values by the lessons' rules: one --set a value, the last
// of a value counting, whichever of its names it is given by.
TEST(CommandLine, SetGivesTheExperimentsValues) {
    const CommandLine parsed =
        parseCommandLine(std::vector<std::string_view>{"--set", "R2=47k", "--set=beta=30", "--set", "Rb=22k"});
    EXPECT_EQ(mistakeLine(parsed), "");
    ASSERT_EQ(parsed.lesson.settings.size(), 2u);
    EXPECT_EQ(parsed.lesson.settings[0].parameter->name, "β");
    EXPECT_EQ(parsed.lesson.settings[0].value, 30);
    EXPECT_EQ(parsed.lesson.settings[1].parameter->name, "Rb");
    EXPECT_EQ(parsed.lesson.settings[1].value, 22e3);
}

// A fault by the lessons' rules, and the word refused as a link's is.
TEST(CommandLine, FaultPutsOneIntoTheExperiment) {
    const CommandLine parsed = parseCommandLine(std::vector<std::string_view>{"--fault", "be-open-T2", "--hide-fault"});
    EXPECT_EQ(mistakeLine(parsed), "");
    EXPECT_EQ(parsed.lesson.fault, (circuit::Fault{circuit::FaultKind::BaseEmitterOpen, "Q2"}));
    EXPECT_TRUE(parsed.lesson.faultHidden);
    const test::ShownLanguage english("en");
    EXPECT_EQ(mistakeLine(parseCommandLine(std::vector<std::string_view>{"--fault=open-T1"})),
              "kovarex: --fault takes KIND-PART (open-R3, ce-short-T1, missing-CIN2…) or none, not 'open-T1'; see "
              "'kovarex --help'");
}

}  // namespace
}  // namespace kovarex
