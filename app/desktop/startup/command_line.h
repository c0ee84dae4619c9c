#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "session/lesson.h"

namespace kovarex {

// What the command line asks for. Qt's own options stay in argv for the
// application object; they are only recognised here so that they are not taken
// for mistakes, and the platform and display they name are noted.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool fullScreen = false;  // --fullscreen: the largest zoom that fits the screen
    // A lesson, read by the rules a page's link is read by
    // (?mode=shaper&run&speed=2): --zoom N, --explain, --mode WORD, --run,
    // --speed N, and --lang CODE, the language of this run, not remembered.
    session::Lesson lesson;
    std::string platform;  // -platform NAME
    std::string display;   // -display NAME
    // What is wrong, to be said instead of starting: a text in Czech with %1
    // for the word it is about. It is put into words only when said, so that
    // it comes in the language the rest of the command line chose.
    std::string_view mistake;
    std::string mistaken;
    std::string_view mistakenOption;  // the option whose value it is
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

// Whether what the command line asks for says anything in words: all but
// --version alone, which needs neither a language nor the settings.
bool speaksALanguage(const CommandLine& commandLine);

// Prints what --help, --version or a mistake ask for and returns the exit
// status; nothing when the window is to be opened.
std::optional<int> answerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace kovarex
