#pragma once

#include <optional>
#include <string>
#include <vector>

#include "goals.h"
#include "task_set.h"

namespace kovarex::tasks {

// How the last answer of a step came out.
enum class Verdict { None, Right, Wrong, Low, High, Waiting, Reached };

// What the pupil did in one step.
struct StepState {
    std::optional<int> chosen;      // the choice given last
    std::optional<double> number;   // the number given last
    bool goalReached = false;
    bool goalWas = false;  // the goal's test at the last event, to count a change only
    bool hintShown = false;
    bool done = false;     // right, or a prediction observed, or the goal reached
    bool rightFirstTime = false;
    int answers = 0;
    int switches = 0;
    Verdict verdict = Verdict::None;
};

// Everything a panel shows of the set, in the language shown; both shells
// and the dump read this one description.
struct Panel {
    std::string title;
    std::string progress;  // "3 / 8"
    bool summary = false;  // past the last step
    std::string prompt;
    StepKind kind = StepKind::Goal;
    std::vector<std::string> choices;
    std::optional<int> chosen;
    std::string unit;
    std::string number;  // the number given, as the language writes it
    Verdict verdict = Verdict::None;
    std::string feedback;
    std::string hint;  // shown only once asked for
    bool hasHint = false;
    bool canBack = false;
    bool canNext = false;
};

// Runs one set: the step shown, what the pupil answered and reached, the
// feedback. It never holds the program back: every event is observed, and the
// pupil may go on or back at any time.
class Runner {
public:
    explicit Runner(TaskSet set);

    const TaskSet& set() const { return set_; }
    int index() const { return index_; }
    bool atSummary() const { return index_ == static_cast<int>(set_.steps.size()); }
    const Step* current() const { return atSummary() ? nullptr : &set_.steps[static_cast<size_t>(index_)]; }
    const StepState& state() const { return states_[static_cast<size_t>(index_)]; }
    const StepState& stateOf(int step) const { return states_[static_cast<size_t>(step)]; }

    // The pupil's doings; each returns whether anything the panel shows changed.
    bool choose(int choice);
    // A number is judged against the model's answer for the values in use.
    bool answerNumber(double value, const circuit::Parameters& values);
    bool showHint();
    bool next();
    bool back();

    // Starts the step shown anew once its set-up is in place, from the state
    // the set-up left.
    void beginStep(const Observation& o);
    // An event of the program: a goal reached counts, and a prediction waits for it.
    bool observe(const Observation& o);

    Panel panel() const;

    // A text of the set in the language shown: a built-in set's through the
    // catalogues, a teacher's as it is written.
    std::string text(const std::string& s) const;

    // The right answer of a number step, worked out by the model for these
    // values if it asks for one.
    std::optional<double> expected(const Step& step, const circuit::Parameters& values) const;

    int doneCount() const;
    int rightFirstTimeCount() const;

private:
    StepState& own() { return states_[static_cast<size_t>(index_)]; }
    bool goalNow(const Step& step, const Observation& o) const;

    TaskSet set_;
    std::vector<StepState> states_;  // one more than the steps: the summary's
    int index_ = 0;
    // The model's verdict is worked out only when the values or the mode
    // change, never on a running tick.
    struct ModelCheck {
        circuit::Parameters values{};
        ElementId mode = ElementId::None;
        bool result = false;
        bool valid = false;
    };
    mutable ModelCheck modelCheck_;
};

// A number as the language shown writes it: "1,7" in Czech, "1.7" in English.
std::string decimalText(double value, int decimals);

}  // namespace kovarex::tasks
