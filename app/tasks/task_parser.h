#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "task_set.h"

namespace kovarex::tasks {

// The limits of a set's file: a teacher's worksheet is a page or two, so
// anything larger is a file named by mistake, refused before it is read.
inline constexpr size_t kMaxFileBytes = 64 * 1024;
inline constexpr size_t kMaxSteps = 40;
inline constexpr size_t kMaxChoices = 6;
inline constexpr size_t kMaxTextBytes = 600;

// Why a file was refused: the line (0 for the file as a whole) and the
// message in the language shown, naming the line and what is wrong.
struct ParseError {
    int line = 0;
    std::string message;
};

using ParseResult = std::variant<TaskSet, ParseError>;

// Reads a set from its text (docs/tasks.md). `builtIn` marks a set of the
// program's own, whose texts the catalogues translate.
ParseResult parseTaskSet(std::string_view text, bool builtIn = false);

// A decimal number as a pupil or a teacher writes it: "1,7", "1.7", "-3",
// "−3,58" (with the minus sign). Nothing when the text is not one.
std::optional<double> readDecimal(std::string_view text);

}  // namespace kovarex::tasks
