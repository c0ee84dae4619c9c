#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scene/element_def.h"

namespace kovarex {

// What the command line asks for. Qt's own options stay in argv for the
// application object; they are only recognised here so that they are not taken
// for mistakes, and the platform and display they name are noted.
struct CommandLine {
    bool help = false;
    bool version = false;
    int zoom = 1;             // --zoom N: the window N times as large
    bool fullScreen = false;  // --fullscreen: the largest zoom that fits the screen
    bool explain = false;     // --explain: the explanation below the scene
    // A lesson, as a page's link opens it (?mode=shaper&run&speed=2).
    ElementId mode = ElementId::None;  // --mode WORD: the selector clicked first
    bool run = false;                  // --run: START after the mode
    int speed = 1;                     // --speed N: the ticks N times slower
    std::string platform;  // -platform NAME
    std::string display;   // -display NAME
    std::string error;     // the one line to print instead of starting
};

// Reads the arguments after the program name. Parsing needs no display, so
// --help and --version answer on any machine.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help, listing every option of the table.
std::string helpText();

// Prints what --help, --version or a mistake ask for and returns the exit
// status; nothing when the window is to be opened.
std::optional<int> answerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace kovarex
