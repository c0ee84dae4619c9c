#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scene/element_def.h"
#include "texts/languages.h"

namespace kovarex::scenario {

// The most ticks one command may ask for: a day of the animation for `tick`,
// an hour of frames for `record`. Beyond them a typo would keep the computer
// busy for days or fill the disk.
inline constexpr int kMaxTicks = 864'000;
inline constexpr int kMaxRecordTicks = 36'000;

enum class KeyName { Tab, Space, Return };

struct Click {
    ElementId element;
};
struct Key {
    KeyName key;
};
struct Tick {
    int count = 1;
};
struct Dump {
    std::vector<std::string> names;  // empty: everything
};
struct Shot {
    std::string file;
    int scale = 1;
};
struct Record {
    std::string file;
    int ticks = 0;
    int scale = 1;
};

// The language later pictures show; the form, and so every dump, stays Czech.
struct Lang {
    const texts::Language* language = nullptr;
};

using Command = std::variant<Click, Key, Tick, Dump, Shot, Record, Lang>;

// One line of a script: a command, nothing (blank or comment), or what is wrong
// with it. A word that starts with '#' begins a comment that runs to the end of
// the line.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine parseLine(std::string_view line);

// The lines of a script as any editor saves them: a UTF-8 byte-order mark before
// the first line is skipped, and Windows line ends (CR LF) count as line ends.
class ScriptLines {
public:
    explicit ScriptLines(std::istream& in) : in_(in) {}

    // Reads the next line into `line`; false at the end of the script.
    bool next(std::string& line);
    // The number of the line read last, from 1.
    int number() const { return number_; }

private:
    std::istream& in_;
    int number_ = 0;
};

}  // namespace kovarex::scenario
