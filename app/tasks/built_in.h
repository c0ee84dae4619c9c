#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "task_parser.h"

namespace kovarex::tasks {

// A set of the program's own, written in the file format of a teacher's
// (data/tasks/NAME.tasks) and compiled in by the build.
struct BuiltInSet {
    std::string_view name;  // as --tasks and ?tasks= name it
    std::string_view text;
};

std::span<const BuiltInSet> builtInSets();

// The built-in set of that name, read; nullptr when there is none.
const BuiltInSet* builtInSet(std::string_view name);

// "flip-flop, schmitt, why-memory": the names, as messages list them.
std::string builtInNames();

// A built-in set, read with its texts marked for the catalogues.
ParseResult loadBuiltIn(const BuiltInSet& set);

}  // namespace kovarex::tasks
