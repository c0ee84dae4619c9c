/*
 * Takes a pupil through a task set: index_ picks the current step, states_ keeps what happened at
 * each, and panel() turns both into text. Answers arrive through choose and answerNumber, events
 * of the experiment through observe, after beginStep has noted where the step starts. A prediction
 * needs both an answer and a reached goal, and is judged when the second of them arrives. Moving
 * between steps changes only index_, so earlier results are still there on return.
 */
#include "runner.h"

#include <cmath>
#include <cstdio>

#include "form1.h"
#include "modes/selector_look.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex::tasks {

using texts::N_;

namespace {

bool sameValues(const circuit::Parameters& a, const circuit::Parameters& b) {
    // Compares exactly, without a tolerance, so the smallest change of a value makes the model be
    // asked again.
    for (const circuit::ParameterDef& def : circuit::kParameters)
        if (a.*def.member != b.*def.member) return false;
    return true;
}

}  // namespace

std::string decimalText(double value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // Zeros are cut only behind a decimal point: 1.500 becomes 1.5 and 2.000 becomes 2, but 100
    // printed with no decimals must stay 100.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value such as -0.0001 is printed as -0.000 at three decimals and trimmed to
    // -0.
    if (text == "-0") text = "0";
    // English writes a decimal point; the other four languages a comma.
    const bool point = texts::currentLanguage().code == "en";
    std::string out;
    for (const char c : text) {
        if (c == '.' && !point)
            out += ',';
        else if (c == '-')
            out += "\u2212";
        else
            out += c;
    }
    return out;
}

// The size is read from set_ because the parameter has already been moved from. There is one state
// more than there are steps, which the counting functions leave out.
Runner::Runner(TaskSet set) : set_(std::move(set)), states_(set_.steps.size() + 1) {}

// Only a built-in set is looked up in the catalogues; any other text is shown as it was written.
std::string Runner::text(const std::string& s) const {
    return set_.builtIn ? std::string(texts::tr(s)) : s;
}

std::optional<double> Runner::expected(const Step& step, const circuit::Parameters& values) const {
    // A value written in the step takes precedence over a quantity of the model. With neither
    // there is no expected value, and answerNumber then calls every number wrong.
    if (step.number.value) return step.number.value;
    if (step.number.quantity < 0) return std::nullopt;
    return kQuantities[static_cast<size_t>(step.number.quantity)].value(values);
}

bool Runner::choose(int choice) {
    const Step* step = current();
    if (step == nullptr || choice < 0 || choice >= static_cast<int>(step->choices.size())) return false;
    if (step->kind != StepKind::Choices && step->kind != StepKind::Prediction) return false;
    StepState& s = own();
    // A prediction stays as it was given once the experiment has answered it.
    if (step->kind == StepKind::Prediction && s.done) return false;
    const bool right = step->choices[static_cast<size_t>(choice)].right;
    s.chosen = choice;
    ++s.answers;
    if (step->kind == StepKind::Prediction) {
        // Before the goal is reached the choice only waits and can still be changed; if the
        // experiment came first, it is judged at once.
        s.verdict = s.goalReached ? (right ? Verdict::Right : Verdict::Wrong) : Verdict::Waiting;
        if (s.goalReached) {
            s.done = true;
            // For a prediction the last choice before judgement counts, however often it was
            // changed.
            s.rightFirstTime = right;
        }
        return true;
    }
    s.verdict = right ? Verdict::Right : Verdict::Wrong;
    // Once done, a step stays done: a later wrong choice changes the verdict but not the counts.
    // Wrong and then right makes answers 2, so the step is done but not right first time.
    if (right && !s.done) {
        s.done = true;
        s.rightFirstTime = s.answers == 1;
    }
    return true;
}

bool Runner::answerNumber(double value, const circuit::Parameters& values) {
    const Step* step = current();
    // Infinity and NaN are refused before they are stored, so they do not use up the first
    // attempt.
    if (step == nullptr || step->kind != StepKind::Number || !std::isfinite(value)) return false;
    const std::optional<double> want = expected(*step, values);
    StepState& s = own();
    s.number = value;
    ++s.answers;
    if (!want) {
        // The model found no such value for these values: no number is right.
        s.verdict = Verdict::Wrong;
        return true;
    }
    const double difference = value - *want;
    // A tolerance written as 0.2 takes 1.5 and 1.9 for 1.7, rounding aside.
    const double slack = step->number.tolerance * (1 + 1e-9);
    if (std::abs(difference) <= slack) {
        s.verdict = Verdict::Right;
        if (!s.done) {
            s.done = true;
            s.rightFirstTime = s.answers == 1;
        }
    } else {
        // With 1.7 expected and a tolerance of 0.2, an answer of 1.4 differs by -0.3 and is Low.
        s.verdict = difference < 0 ? Verdict::Low : Verdict::High;
    }
    return true;
}

bool Runner::showHint() {
    const Step* step = current();
    if (step == nullptr || step->hint.empty() || state().hintShown) return false;
    own().hintShown = true;
    return true;
}

bool Runner::next() {
    // The step need not be done to move on; a skipped one simply stays uncounted in the summary.
    if (atSummary()) return false;
    ++index_;
    return true;
}

bool Runner::back() {
    if (index_ == 0) return false;
    --index_;
    return true;
}

bool Runner::goalNow(const Step& step, const Observation& o) const {
    // The index is used unchecked, so callers must first make sure that step.goal is not negative.
    const GoalDef& goal = kGoals[static_cast<size_t>(step.goal)];
    if (!goal.readsModel) return goal.reached(o);
    const ElementId mode = activeSelector(o.form);
    if (!modelCheck_.valid || modelCheck_.mode != mode || !sameValues(modelCheck_.values, o.values))
        modelCheck_ = {o.values, mode, goal.reached(o), true};
    return modelCheck_.result;
}

void Runner::beginStep(const Observation& o) {
    const Step* step = current();
    if (step == nullptr) return;
    StepState& s = own();
    // Only the count of switches starts again. Answers, verdict and goalReached are kept, so
    // coming back to a finished step does not undo it.
    s.switches = 0;
    // A goal counts when the pupil brings it about: what the set-up left true
    // is where the step starts from.
    if (step->goal >= 0) s.goalWas = goalNow(*step, o);
}

bool Runner::observe(const Observation& o) {
    const Step* step = current();
    if (step == nullptr || step->goal < 0) return false;
    StepState& s = own();
    if (o.before != Transistor::None && o.after != Transistor::None && o.before != o.after) ++s.switches;
    Observation counted = o;
    // The step's own count replaces whatever the caller passed. T1 to T2 and back to T1 makes 2,
    // which is what the goals asking for two changes look for.
    counted.switches = s.switches;
    const bool now = goalNow(*step, counted);
    // Only the change from not holding to holding counts. A goal that was true at the start has to
    // be lost and brought about again.
    const bool became = now && !s.goalWas;
    s.goalWas = now;
    // goalWas is updated before this return so that the next change is judged against the latest
    // event. A goal already reached is not reported twice.
    if (!became || s.goalReached) return false;
    s.goalReached = true;
    if (step->kind == StepKind::Goal) {
        s.done = true;
        s.rightFirstTime = true;
        s.verdict = Verdict::Reached;
    } else if (s.chosen) {
        const bool right = step->choices[static_cast<size_t>(*s.chosen)].right;
        s.done = true;
        s.rightFirstTime = right;
        s.verdict = right ? Verdict::Right : Verdict::Wrong;
    } else {
        // No prediction has been given yet, so the step is not done; choose() will judge one as
        // soon as it comes.
        s.verdict = Verdict::Reached;
    }
    return true;
}

int Runner::doneCount() const {
    int n = 0;
    for (size_t i = 0; i < set_.steps.size(); ++i) n += states_[i].done ? 1 : 0;
    return n;
}

int Runner::rightFirstTimeCount() const {
    int n = 0;
    for (size_t i = 0; i < set_.steps.size(); ++i) n += states_[i].rightFirstTime ? 1 : 0;
    return n;
}

Panel Runner::panel() const {
    Panel p;
    p.title = text(set_.title);
    const int count = static_cast<int>(set_.steps.size());
    p.canBack = index_ > 0;
    p.canNext = !atSummary();
    if (atSummary()) {
        p.summary = true;
        p.progress = texts::arg("%1 / %2", {std::to_string(count), std::to_string(count)});
        p.feedback = texts::arg(texts::tr(N_("Hotovo: splněno %1 z %2 kroků, napoprvé správně %3.")),
                                {std::to_string(doneCount()), std::to_string(count),
                                 std::to_string(rightFirstTimeCount())});
        return p;
    }
    // current() is dereferenced without a test, which relies on the summary having returned above.
    const Step& step = *current();
    const StepState& s = state();
    p.progress = texts::arg("%1 / %2", {std::to_string(index_ + 1), std::to_string(count)});
    p.prompt = text(step.prompt);
    p.kind = step.kind;
    for (const Choice& c : step.choices) p.choices.push_back(text(c.text));
    p.chosen = s.chosen;
    p.unit = step.number.unit;
    if (s.number) p.number = decimalText(*s.number, 3);
    p.verdict = s.verdict;
    p.hasHint = !step.hint.empty();
    if (s.hintShown) p.hint = text(step.hint);
    switch (s.verdict) {
        case Verdict::None: break;
        case Verdict::Waiting: p.feedback = texts::tr(N_("Předpověď je zapsaná. Teď to vyzkoušej.")); break;
        case Verdict::Reached:
            p.feedback = !step.done.empty() ? text(step.done) : std::string(texts::tr(N_("Povedlo se, cíl je splněn.")));
            break;
        case Verdict::Right:
        case Verdict::Wrong:
            // A number step gets Wrong only when there was no expected value, hence the text
            // saying the circuit has no such value; ordinary misses are Low or High.
            if (step.kind == StepKind::Number) {
                p.feedback = s.verdict == Verdict::Right ? text(step.number.right)
                                                         : std::string(texts::tr(N_("Takovou hodnotu obvod nemá.")));
            } else if (s.chosen) {
                p.feedback = text(step.choices[static_cast<size_t>(*s.chosen)].feedback);
            }
            break;
        case Verdict::Low:
        case Verdict::High: {
            // The step's own wording is preferred, and a general sentence stands in when it is
            // empty.
            const std::string& own = s.verdict == Verdict::Low ? step.number.low : step.number.high;
            p.feedback = !own.empty() ? text(own)
                         : s.verdict == Verdict::Low ? std::string(texts::tr(N_("To je málo, zkus to znovu.")))
                                                     : std::string(texts::tr(N_("To je moc, zkus to znovu.")));
            break;
        }
    }
    return p;
}

}  // namespace kovarex::tasks
