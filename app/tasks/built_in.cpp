/*
 * Finds the compiled-in task sets by name, lists their names and parses the text of one on
 * request.
 */
#include "built_in.h"

#include <string>

namespace kovarex::tasks {

const BuiltInSet* builtInSet(std::string_view name) {
    // The pointer returned refers to an element of the span, so the caller does not own it.
    for (const BuiltInSet& set : builtInSets())
        if (set.name == name) return &set;
    return nullptr;
}

std::string builtInNames() {
    std::string names;
    for (const BuiltInSet& set : builtInSets()) names.append(names.empty() ? "" : ", ").append(set.name);
    return names;
}

ParseResult loadBuiltIn(const BuiltInSet& set) { return parseTaskSet(set.text, true); }

}  // namespace kovarex::tasks
