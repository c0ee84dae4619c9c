#pragma once

#include <optional>
#include <string>
#include <vector>

#include "circuit/parameters.h"
#include "scene/element_def.h"

namespace kovarex::tasks {

// What a step puts in place when the pupil comes to it: the mode, whether the
// animation runs and is held, its slowdown, and values of the circuit model.
// Anything not given stays as the pupil left it.
struct ValueSetting {
    const circuit::ParameterDef* parameter = nullptr;
    double value = 0;
};

struct Setup {
    ElementId mode = ElementId::None;
    std::optional<bool> run;
    std::optional<bool> held;
    std::optional<int> speed;
    std::vector<ValueSetting> values;
};

// One answer the pupil may choose, and what the program says to it: for a
// wrong one the misconception behind it, for the right one why it is right.
struct Choice {
    std::string text;
    std::string feedback;
    bool right = false;
};

// A number asked for, with its tolerance, either written in the file or worked
// out by the circuit model (`quantity`, an index into kQuantities).
struct NumberAnswer {
    std::optional<double> value;
    int quantity = -1;
    double tolerance = 0;
    std::string unit;
    std::string right;  // feedback within the tolerance
    std::string low;    // below it: the misconception of a too small answer
    std::string high;   // above it
};

// A step is a goal reached by acting, a prediction (choices asked before the
// goal's action and judged once it is reached), a question with choices, or a
// question for a number.
enum class StepKind { Goal, Prediction, Choices, Number };

struct Step {
    StepKind kind = StepKind::Goal;
    int line = 0;  // where the step starts in its file
    std::string prompt;
    std::string hint;
    std::string done;  // what is said when a goal is reached
    Setup setup;
    int goal = -1;  // an index into kGoals
    std::vector<Choice> choices;
    NumberAnswer number;
};

struct TaskSet {
    std::string title;
    std::vector<Step> steps;
    // A built-in set's texts are the program's own, looked up in the
    // catalogues; a teacher's file is shown as it is written.
    bool builtIn = false;
};

}  // namespace kovarex::tasks
