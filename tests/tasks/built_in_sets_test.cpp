// Each built-in set driven through the session as a pupil would: every goal
// is reached by the actions its prompt names and by no others, every choice
// gets its own feedback, and a number outside the tolerance is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modes/selector_look.h"
#include "session/session.h"
#include "tasks/built_in.h"
#include "tasks/task_parser.h"

namespace kovarex::tasks {
namespace {

using enum ElementId;

// The kind of an act decides which fields of Act perform() reads: Click reads element, Tick reads
// ticks, Value reads parameter and value.
enum class Do { Click, Tick, Value };

// The defaults let each act name only what its kind needs. A Value act must carry a parameter,
// since perform() turns the pointer into a string_view, which may not be made from null.
struct Act {
    Do what;
    ElementId element = None;
    int ticks = 0;
    const char* parameter = nullptr;
    double value = 0;
};

// These three fill Act by position, so its fields must keep their order.
Act click(ElementId e) { return {Do::Click, e}; }
Act ticks(int n) { return {Do::Tick, None, n}; }
Act value(const char* name, double v) { return {Do::Value, None, 0, name, v}; }

// A goal's or a prediction's step: what must not reach it, then what does.
struct Script {
    // Counted from 0, while the trace messages of driveSet() count from 1. The scripts of a set
    // stand in rising order of step, because driveSet() takes them one after another and does not
    // search.
    size_t step;
    // These acts run first and are not undone: `reach` starts from the state they leave.
    std::vector<Act> others;
    std::vector<Act> reach;
};

struct SetCase {
    const char* name;
    // The number of all steps, also those without a script.
    size_t steps;
    std::vector<Script> scripts;
};

// The sets stand in the order of builtInSets(), which AreTheThreeOfTheMenu compares index by
// index. A step left out here, such as step 1 of "flip-flop", must be neither a goal nor a
// prediction, or driveSet() stops at it for want of a script.
const std::vector<SetCase>& setCases() {
    static const std::vector<SetCase> cases{
        {"flip-flop",
         7,
         {
             {0, {ticks(20), click(Panel2)}, {click(Panel7), ticks(15)}},
             {2, {ticks(3)}, {click(Button5)}},                  // "1" while T1 conducts
             {3, {click(Button5), ticks(2)}, {click(Button3)}},  // "2" switches to T2
             {4, {ticks(2)}, {click(Button3)}},                  // "2" again
             {5, {click(Button3), ticks(1)}, {click(Button5)}},
             // Negative pulses: the buttons trade captions, "1" is Button3.
             {6, {ticks(15), click(Button5)}, {click(Button3)}},
         }},
        {"schmitt",
         7,
         {
             {0, {click(Panel7), ticks(15)}, {click(Panel4), click(Panel7), ticks(15)}},
             {1, {ticks(5)}, {ticks(200)}},
             {6, {ticks(3)}, {ticks(200)}},
         }},
        {"why-memory",
         7,
         {
             {4, {ticks(5), click(Button3), value("Rb", 47e3)}, {value("Rb", 100e3)}},
             {5, {value("β", 20)}, {value("β", 9)}},
         }},
    };
    return cases;
}

// The name must match exactly, Greek letters included. An unknown one fails the test without
// ending it, and the first parameter is returned only so that the reference refers to something.
const circuit::ParameterDef& parameterNamed(std::string_view name) {
    for (const circuit::ParameterDef& def : circuit::kParameters)
        if (def.name == name) return def;
    ADD_FAILURE() << name;
    return circuit::kParameters[0];
}

class Pupil {
public:
    explicit Pupil(const BuiltInSet& set) : Pupil(loadBuiltIn(set)) {}
    explicit Pupil(const ParseResult& r) {
        // ADD_FAILURE() only records the parser's message; the std::get() after it then throws, so
        // no test goes on without an open set.
        if (const ParseError* e = std::get_if<ParseError>(&r)) ADD_FAILURE() << e->message;
        session.openTasks(std::get<TaskSet>(r));
    }

    // Acts run strictly in order, and ticks(15) is fifteen separate calls of session.tick().
    void perform(const std::vector<Act>& acts) {
        for (const Act& a : acts) {
            if (a.what == Do::Click) session.click(a.element);
            if (a.what == Do::Tick)
                for (int i = 0; i < a.ticks; ++i) session.tick();
            if (a.what == Do::Value) session.setParameter(parameterNamed(a.parameter), a.value);
        }
    }

    // Needs an open set: after closeTasks() the session's tasks() is null.
    const Runner& runner() const { return *session.tasks(); }
    // Valid while a step is current; driveSet() asks for it once per step and not after the last
    // nextTask().
    const Step& step() const { return *runner().current(); }
    Panel panel() const { return runner().panel(); }

    // Declared before the session, which is built on it: members are made in this order and
    // destroyed in reverse.
    TForm1 form;
    session::Session session{form};
};

// What a step says where its file gives nothing of its own.
const std::string kReached = "Povedlo se, cíl je splněn.";
const std::string kLow = "To je málo, zkus to znovu.";
const std::string kHigh = "To je moc, zkus to znovu.";

// Drives the whole set; `variant` picks each prediction's choice, so that
// runs with every variant give every prediction's choices their feedback.
void driveSet(const SetCase& c, size_t variant) {
    SCOPED_TRACE(c.name);
    const BuiltInSet* set = builtInSet(c.name);
    ASSERT_NE(set, nullptr);
    Pupil pupil(*set);
    // Asserted before the loop, which trusts c.steps to say how often there is a current step. A
    // failed assertion leaves only this call, so the other sets and variants still run.
    ASSERT_EQ(pupil.runner().set().steps.size(), c.steps);
    // Index of the next unused script. Only goals and predictions move it on, and the check after
    // the loop finds any script left over.
    size_t script = 0;
    for (size_t i = 0; i < c.steps; ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const Step& step = pupil.step();
        const Runner& runner = pupil.runner();
        EXPECT_EQ(pupil.panel().progress, std::to_string(i + 1) + " / " + std::to_string(c.steps));
        switch (step.kind) {
            case StepKind::Goal:
            case StepKind::Prediction: {
                ASSERT_LT(script, c.scripts.size());
                ASSERT_EQ(c.scripts[script].step, i) << "a script for every goal";
                // A goal has no choices, so the divisor is raised to 1 to avoid a remainder by
                // zero. With two choices, variants 0, 1 and 2 pick choices 0, 1 and 0.
                const size_t choice = variant % std::max<size_t>(step.choices.size(), 1);
                if (step.kind == StepKind::Prediction) {
                    // The prediction is made before any act, and its verdict has to wait until the
                    // goal shows what happens.
                    pupil.session.answerTask(static_cast<int>(choice));
                    EXPECT_EQ(pupil.panel().verdict, Verdict::Waiting);
                }
                pupil.perform(c.scripts[script].others);
                EXPECT_FALSE(runner.state().goalReached) << "reached by actions it does not name";
                pupil.perform(c.scripts[script].reach);
                EXPECT_TRUE(runner.state().goalReached);
                // Reaching the goal completes a prediction whichever choice was made; a wrong one
                // changes the verdict and feedback, not this.
                EXPECT_TRUE(runner.state().done);
                if (step.kind == StepKind::Prediction) {
                    EXPECT_EQ(pupil.panel().feedback, step.choices[choice].feedback);
                    EXPECT_EQ(pupil.panel().verdict, step.choices[choice].right ? Verdict::Right : Verdict::Wrong);
                } else {
                    EXPECT_EQ(pupil.panel().feedback, step.done.empty() ? kReached : step.done);
                }
                ++script;
                break;
            }
            case StepKind::Choices: {
                // Wrong ones first, each with its misconception; the right one last.
                for (size_t k = 0; k < step.choices.size(); ++k) {
                    if (step.choices[k].right) continue;
                    pupil.session.answerTask(static_cast<int>(k));
                    EXPECT_EQ(pupil.panel().feedback, step.choices[k].feedback);
                    // A wrong choice leaves the step open, which is what lets the loop answer it
                    // again.
                    EXPECT_FALSE(runner.state().done);
                }
                for (size_t k = 0; k < step.choices.size(); ++k)
                    if (step.choices[k].right) pupil.session.answerTask(static_cast<int>(k));
                EXPECT_TRUE(runner.state().done);
                EXPECT_EQ(pupil.panel().verdict, Verdict::Right);
                break;
            }
            case StepKind::Number: {
                // The wanted number comes from the model with the parameters now in force, so a
                // changed set-up needs no new number here.
                const std::optional<double> want = runner.expected(step, pupil.session.circuitParameters());
                ASSERT_TRUE(want) << "the model has the value asked for";
                const double tolerance = step.number.tolerance;
                // The tolerance is an absolute distance. Were 5.9 wanted with a tolerance of 0.2,
                // then 5.6 would be too low, 6.2 too high and 6.08 right. The right answer comes
                // last, because the step must still be open after both refusals.
                pupil.session.answerTaskNumber(*want - 1.5 * tolerance);
                EXPECT_EQ(pupil.panel().verdict, Verdict::Low);
                EXPECT_EQ(pupil.panel().feedback, step.number.low.empty() ? kLow : step.number.low);
                pupil.session.answerTaskNumber(*want + 1.5 * tolerance);
                EXPECT_EQ(pupil.panel().verdict, Verdict::High);
                EXPECT_EQ(pupil.panel().feedback, step.number.high.empty() ? kHigh : step.number.high);
                EXPECT_FALSE(runner.state().done) << "outside the tolerance is refused";
                pupil.session.answerTaskNumber(*want + 0.9 * tolerance);
                EXPECT_EQ(pupil.panel().verdict, Verdict::Right);
                EXPECT_TRUE(runner.state().done);
                break;
            }
        }
        pupil.session.nextTask();
    }
    EXPECT_EQ(script, c.scripts.size());
    EXPECT_TRUE(pupil.runner().atSummary());
    // Every step counts as done, also a prediction answered wrongly.
    EXPECT_EQ(pupil.runner().doneCount(), static_cast<int>(c.steps));
}

TEST(BuiltInSets, EveryGoalIsReachedByItsActionsAndEveryAnswerGetsItsFeedback) {
    // Three variants reach every choice of a prediction with up to three; a fourth choice would
    // need a higher bound. Each run starts with a new Pupil.
    for (const SetCase& c : setCases())
        for (size_t variant = 0; variant < 3; ++variant) driveSet(c, variant);
}

// The goals no built-in set names, each in a teacher's step after a warm-up
// that brings the circuit to where the goal can be tried.
TEST(Goals, EachIsReachedByItsActionAndNotByOthers) {
    // Like Script, with a prelude that is performed while the warm-up step is still the current
    // one.
    struct Case {
        const char* goal;
        std::vector<Act> prelude;
        std::vector<Act> others;
        std::vector<Act> reach;
    };
    const Case cases[] = {
        {"t1-conducts", {click(Panel7), ticks(15), click(Button3)}, {ticks(3), click(Button3)}, {click(Button5)}},
        {"switch-with-ug2", {click(Panel7), ticks(15)}, {click(Button5), ticks(2)}, {click(Button3)}},
        {"switch-with-plus", {click(Panel6), click(Panel7), ticks(15), click(Button3)}, {click(Button3), ticks(2)},
         {click(Button5)}},
        {"switch-with-minus", {click(Panel6), click(Panel7), ticks(15)}, {click(Button5), ticks(2)}, {click(Button3)}},
        {"divider-output-changes-twice", {click(Panel5), click(Panel7)}, {ticks(5)}, {ticks(200)}},
        {"stopped", {click(Panel7), ticks(5)}, {ticks(5), click(Button3)}, {click(Panel7)}},
        {"memory-kept", {value("Rb", 100e3)}, {value("Rb", 80e3)}, {value("Rb", 10e3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // The goal under test belongs to the second step, so what the prelude does comes before
        // that step begins. For "stopped", the prelude clicks Panel7 and ticks, and only the
        // second click of Panel7, made in the step itself, reaches the goal.
        Pupil pupil(parseTaskSet(std::string("set: S\nstep:\nprompt: warm up\ngoal: running\n"
                                             "step:\nprompt: P\ngoal: ") + c.goal + "\n"));
        pupil.perform(c.prelude);
        pupil.session.nextTask();
        pupil.perform(c.others);
        EXPECT_FALSE(pupil.runner().state().goalReached);
        pupil.perform(c.reach);
        EXPECT_TRUE(pupil.runner().state().goalReached);
    }
}

TEST(BuiltInSets, AreTheThreeOfTheMenu) {
    // Asserted first because the loop uses one index for both lists.
    ASSERT_EQ(builtInSets().size(), setCases().size());
    for (size_t i = 0; i < setCases().size(); ++i) EXPECT_EQ(builtInSets()[i].name, setCases()[i].name);
}

// What the feedback says of a value is what the model works out for it: the
// texts name 1,7 V, −3,6 V, 5,9 mA and 410 µA.
TEST(BuiltInSets, TheValuesTheTextsNameAreTheModels) {
    // The value is in the unit of the written text, 410 for "410 µA", and the text has the decimal
    // comma and the true minus sign of the set's file. Steps count from 0.
    struct Claim {
        const char* set;
        size_t step;
        double value;
        const char* written;
    };
    // The first element names its type so that the compiler can deduce the list's; the others
    // follow it.
    for (const Claim& c : {Claim{"schmitt", 2, 1.7, "1,7 V"}, {"schmitt", 3, -3.6, "−3,6 V"},
                           {"why-memory", 1, 5.9, "5,9 mA"},
                           {"why-memory", 2, 410, "410 µA"}}) {
        Pupil pupil(*builtInSet(c.set));
        // The step is looked up by index while the session stays on its first one, so the
        // parameters passed below are those in force there.
        const Step& step = pupil.runner().set().steps[c.step];
        const std::optional<double> want = pupil.runner().expected(step, pupil.session.circuitParameters());
        ASSERT_TRUE(want) << c.set << " " << c.step;
        // Three percent of the size: −3.6 may differ by 0.108. Without std::abs the bound would be
        // negative and no value could meet it.
        EXPECT_NEAR(*want, c.value, std::abs(c.value) * 0.03) << c.set << " " << c.step;
        EXPECT_NE(step.number.right.find(c.written), std::string::npos) << step.number.right;
    }
}

// Going to a step puts its set-up in place; nothing of it counts as the pupil's.
TEST(BuiltInSets, AStepsSetUpIsPutInPlace) {
    Pupil pupil(*builtInSet("schmitt"));
    EXPECT_TRUE(isActive(pupil.form, Panel2));
    EXPECT_FALSE(pupil.form.Timer1.Enabled);
    // Moves on although the first step's goal has not been reached.
    pupil.session.nextTask();
    EXPECT_TRUE(isActive(pupil.form, Panel4));
    EXPECT_TRUE(pupil.form.Timer1.Enabled);
    EXPECT_FALSE(pupil.runner().state().goalReached);
    // With the move above, five more lead to index 6, the last of the seven steps, where the
    // slowdown is checked.
    for (int i = 0; i < 5; ++i) pupil.session.nextTask();
    EXPECT_EQ(pupil.session.pace().slowdown(), 4);
    const session::ChangeRecord closed = pupil.session.closeTasks();
    EXPECT_TRUE(closed.has(session::Topic::Tasks));
    EXPECT_EQ(pupil.session.tasks(), nullptr);
    // With the set closed, a tick no longer reports a change of the tasks.
    EXPECT_FALSE(pupil.session.tick().has(session::Topic::Tasks));
}

// A step's values are the experiment's, so the picture and the panel "Pokus"
// show them, and a value the pupil changes there is what the goal reads.
TEST(BuiltInSets, AStepsValuesAreTheExperiments) {
    Pupil pupil(*builtInSet("why-memory"));
    // A value unlike the step's own, so that the 10e3 found later can only come from the step's
    // set-up.
    pupil.session.setParameter(parameterNamed("Rb"), 22e3);
    for (int i = 0; i < 4; ++i) pupil.session.nextTask();
    EXPECT_EQ(pupil.session.circuitParameters().rb, 10e3) << "the step put its Rb in place";
    EXPECT_EQ(pupil.session.circuitParameters().beta, 100);
    EXPECT_FALSE(pupil.runner().state().goalReached);
    // This is the step that setCases() solves by raising Rb to 100e3; lowering β from 100 to 5
    // reaches the same goal. One record reports both the changed experiment and the changed task.
    const session::ChangeRecord changed = pupil.session.setParameter(parameterNamed("β"), 5);
    EXPECT_TRUE(changed.has(session::Topic::Experiment));
    EXPECT_TRUE(changed.has(session::Topic::Tasks)) << "the panel's β reached the goal";
    EXPECT_TRUE(pupil.runner().state().goalReached);
}

}  // namespace
}  // namespace kovarex::tasks
