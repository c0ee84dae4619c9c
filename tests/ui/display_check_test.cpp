/*
 * Checks how the program behaves when it finds no display it can use. The first test calls
 * missingDisplayMessage directly with a lookup over a map, so the real environment plays no part.
 * The other two start the built program through a shell with the display variables removed or set,
 * send its streams to files in the test directory, and compare the exit status and the message.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ui/display_check.h"

namespace kovarex {
namespace {

TEST(DisplayCheck, AnyOfTheThreeVariablesIsEnough) {
    struct Case {
        std::map<std::string, std::string, std::less<>> env;
        bool missing;
    };
    for (const Case& c : {
             Case{{}, true},
             Case{{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
             Case{{{"DISPLAY", ":0"}}, false},
             Case{{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
             Case{{{"QT_QPA_PLATFORM", "offscreen"}}, false},
         }) {
        // A name that is not in the map gives an empty string, so the check sees unset and empty
        // alike: the first two rows both count as missing.
        const auto lookup = [&](std::string_view name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        };
        EXPECT_EQ(missingDisplayMessage(lookup, "./kovarex").has_value(), c.missing) << c.env.size();
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DisplayCheck, ProgramWithoutDisplayPrintsOneLineAndExitsWithOne) {
    const std::string dir = ::testing::TempDir();
    const std::string out = dir + "kovarex_no_display.out";
    const std::string err = dir + "kovarex_no_display.err";
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                                KOVAREX_BINARY + "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(readFile(out), "");
    const std::string message = readFile(err);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text; what follows it is left open.
    EXPECT_EQ(message.rfind("kovarex: no display found; run it in a desktop session or under xvfb-run: xvfb-run ", 0),
              0u)
        << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_EQ(message.back(), '\n');
}

TEST(DisplayCheck, ADisplayThatDoesNotAnswerAlsoGivesOneLineAndStatusOne) {
    const std::string dir = ::testing::TempDir();
    const std::string err = dir + "kovarex_dead_display.err";
    // DISPLAY is set, which is enough to pass the check of the variables, so this failure has to
    // come from opening the display itself.
    const std::string command = std::string("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 '") +
                                KOVAREX_BINARY + "' >/dev/null 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string message = readFile(err);
    EXPECT_EQ(message.rfind("kovarex: cannot open the display ':4711'; run it in a desktop session or under xvfb-run", 0),
              0u)
        << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

}  // namespace
}  // namespace kovarex
