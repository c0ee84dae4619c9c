#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "scene/element_def.h"
#include "texts/languages.h"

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
    // --lang CODE: the language of this run, not remembered; none when not given.
    const texts::Language* language = nullptr;
    // A lesson, as a page's link opens it (?mode=shaper&run&speed=2).
    ElementId mode = ElementId::None;  // --mode WORD: the selector clicked first
    bool run = false;                  // --run: START after the mode
    int speed = 1;                     // --speed N: the ticks N times slower
    std::string platform;  // -platform NAME
    std::string display;   // -display NAME
    // What is wrong, to be said instead of starting: a text in Czech with %1
    // for the word it is about. It is put into words only when said, so that
    // it comes in the language the rest of the command line chose.
    std::string_view mistake;
    std::string mistaken;
};

// The one line that names the mistake, in the current language; empty when
// there is none.
std::string mistakeLine(const CommandLine& commandLine);

// Reads the arguments after the program name. Parsing needs no display, so
// --help and --version answer on any machine.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);
CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help in the current language, listing every option of the table.
std::string helpText();

// Prints what --help, --version or a mistake ask for and returns the exit
// status; nothing when the window is to be opened.
std::optional<int> answerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace kovarex
