/*
 * Checks that a failed start is reported as one line naming its cause. One test passes made-up
 * toolkit messages straight to startupFailureLine; the other runs the built program in a
 * controlled environment and examines its exit status and both output streams. Both expect English
 * text, the first by switching the language in this process and the second by an argument to the
 * program.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/read_file.h"
#include "desktop/startup/startup_failure.h"
#include "texts/translation.h"

namespace kovarex {
namespace {

// Ends with the program name that the first test passes as the second argument, so the suggested
// command repeats the name the program was called by.
const std::string kHint = "; run it in a desktop session or under xvfb-run: xvfb-run ./kovarex";
// The toolkit's closing message. Its list of plugins is where the expected line for a plugin that
// is not installed gets its names, without the final full stop and newline.
const std::string kGaveUp =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, offscreen, xcb.\n";

TEST(StartupFailure, TheLineNamesWhatTheToolkitTried) {
    // The language is shared by the whole process, so it is set back at the end. The checks
    // between don't stop the test, so a mismatch still reaches that line.
    texts::setLanguage(*texts::languageFromCode("en"));
    struct Case {
        const char* what;
        std::vector<StartupMessage> log;
        std::string line;
    };
    // A failed display connection takes precedence over plugin messages, as the first and third
    // cases show. An empty display name gives "no display found", while ":99" is quoted. "Could
    // not find" means the plugin is not installed and "Could not load" that it is there but didn't
    // start. An unrecognised message is cut at its first newline, so "more" is dropped.
    for (const Case& c : {
             Case{"no display named",
                  {{"qt.qpa.xcb", "could not connect to display "},
                   {"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."},
                   {"default", kGaveUp}},
                  "kovarex: no display found" + kHint},
             Case{"a display that does not answer",
                  {{"qt.qpa.xcb", "could not connect to display :99"}, {"default", kGaveUp}},
                  "kovarex: cannot open the display ':99'" + kHint},
             Case{"Wayland first, then X without a display",
                  {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"wayland\" in \"\""},
                   {"qt.qpa.xcb", "could not connect to display "},
                   {"default", kGaveUp}},
                  "kovarex: no display found" + kHint},
             Case{"a plugin that is not installed",
                  {{"qt.qpa.plugin", "Could not find the Qt platform plugin \"bogus\" in \"\""}, {"default", kGaveUp}},
                  "kovarex: cannot load the Qt platform plugin 'bogus'; the installed ones are minimal, offscreen, xcb"},
             Case{"a plugin that is found but does not start",
                  {{"qt.qpa.plugin", "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."},
                   {"default", kGaveUp}},
                  "kovarex: the Qt platform plugin 'wayland' could not start" + kHint},
             Case{"anything else", {{"default", "Could not find DRM device!\nmore"}},
                  "kovarex: the window system could not be started: Could not find DRM device!"},
         })
        EXPECT_EQ(startupFailureLine(c.log, "./kovarex"), c.line) << c.what;
    texts::setLanguage(texts::czech());
}

// Runs the program with `environment` and `arguments`; its status and what it
// wrote to standard output and standard error. In English, whatever an earlier
// run chose: the lines are the same in every language but for their words.
struct ProgramRun {
    // Stays at -1 when the program did not exit normally, a value that no exit status can have.
    int status = -1;
    std::string out;
    std::string err;
};

// The variables that select a display are removed first and those in `environment` are set after,
// so a case sees just the ones it names. Both strings go to the shell unquoted, so one string can
// hold several assignments or arguments.
ProgramRun runProgram(const std::string& environment, const std::string& arguments) {
    // Calls reuse the same two output files. The shell empties them at each start, so they are
    // read back before the next call.
    const std::string dir = ::testing::TempDir();
    const std::string out = dir + "kovarex_startup.out";
    const std::string err = dir + "kovarex_startup.err";
    // A program that opens its window after all is ended, and its status says so.
    const std::string command = "timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " +
                                environment + " '" KOVAREX_BINARY "' --lang en " + arguments + " >'" + out + "' 2>'" +
                                err + "'";
    const int status = std::system(command.c_str());
    // The value from std::system is a wait status, and the exit code can be taken from it only
    // after a normal exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::readFile(out), test::readFile(err)};
}

TEST(StartupFailure, TheProgramSaysWhatWasTriedInOneLineAndExitsWithOne) {
    struct Case {
        const char* environment;
        const char* arguments;
        // Only the beginning is compared, since the rest can hold the program's path or the
        // plugins installed on the machine.
        std::string start;  // of the line
    };
    // With both DISPLAY and -display given, the argument wins, so :4712 is named. The ratio cases
    // use the offscreen platform, so that a missing display can't be the cause reported. The value
    // nan needs its own case because it compares false with both ends of the range.
    for (const Case& c : {
             Case{"", "", "kovarex: no display found; run it in a desktop session or under xvfb-run: xvfb-run "},
             Case{"DISPLAY=:4711", "", "kovarex: cannot open the display ':4711'; run it in a desktop session"},
             Case{"DISPLAY=:4711", "-display :4712", "kovarex: cannot open the display ':4712'; "},
             Case{"QT_QPA_PLATFORM=bogus", "", "kovarex: cannot load the Qt platform plugin 'bogus'; the installed "},
             Case{"XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-4711", "", "kovarex: no display found; "},
             // Drawn at such a ratio the window's sizes overflow, or take gigabytes.
             Case{"QT_SCALE_FACTOR=0", "-platform offscreen", "kovarex: the screen's device pixel ratio 0 lies outside "},
             Case{"QT_SCALE_FACTOR=nan", "-platform offscreen", "kovarex: the screen's device pixel ratio nan lies "},
             Case{"QT_SCALE_FACTOR=1000", "-platform offscreen",
                  "kovarex: the screen's device pixel ratio 1000 lies outside the range 0.25 to 8; set QT_SCALE_FACTOR"},
             Case{"QT_SCALE_FACTOR=0.1", "-platform offscreen", "kovarex: the screen's device pixel ratio 0.1 lies "},
         }) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.arguments);
        const ProgramRun run = runProgram(c.environment, c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(run.err.rfind(c.start, 0), 0u) << run.err;
        // One newline in total and one at the end together mean exactly one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.err.ends_with('\n')) << run.err;
        // Catches a message that quotes a name it never found, such as a display called ''.
        EXPECT_EQ(run.err.find("''"), std::string::npos) << "an empty name";
    }
}

}  // namespace
}  // namespace kovarex
