#pragma once

#include <string>
#include <vector>

#include "scene/bitmap.h"
#include "tasks/runner.h"
#include "tasks/task_set.h"

namespace kovarex::session {

// One step of a printed worksheet: what the panel asks, and the program as
// the step's set-up leaves it.
struct WorksheetStep {
    std::string progress;  // "3 / 8"
    std::string prompt;
    tasks::StepKind kind = tasks::StepKind::Goal;
    std::vector<std::string> choices;
    std::string unit;  // of a number asked for
    Bitmap picture;    // the scene at 1x, from the core's compositor
};

// A set as a pupil fills it in on paper, in the language shown, with the
// words the sheet prints around the steps. Both shells print this one.
struct Worksheet {
    std::string title;
    std::string name;    // "Jméno:"
    std::string answer;  // "Odpověď:"
    std::vector<WorksheetStep> steps;
};

// Plays the set through a program of its own, step by step as the pupil
// would come to each: the open set and the window are left as they are.
Worksheet worksheetOf(const tasks::TaskSet& set);

// What the pupil did in the open set, as plain text to save or print in the
// language shown: the summary's count, then each step with the answer given
// last and whether it was right, or whether its goal was reached.
std::string summaryText(const tasks::Runner& runner);

}  // namespace kovarex::session
