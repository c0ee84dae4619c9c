#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "scene/element_def.h"

namespace kovarex::scenario {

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

using Command = std::variant<Click, Key, Tick, Dump, Shot, Record>;

// One line of a script: a command, nothing (blank or comment), or what is wrong
// with it.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;
};

ParsedLine parseLine(std::string_view line);

}  // namespace kovarex::scenario
