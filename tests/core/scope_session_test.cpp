// The scope in the session: off it costs nothing and changes nothing; its
// tools, a lesson's keys and the pointer reach it as one rule set for both shells.
#include <gtest/gtest.h>

#include "session/lesson.h"
#include "session/scope_words.h"
#include "texts/translation.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

// The form is declared before the session because members are built in that order and the session
// is handed the form; both exist when the constructor body sets the area.
class ScopeSessionTest : public ::testing::Test {
protected:
    ScopeSessionTest() { session.setArea(633, 377, 55); }
    TForm1 form;
    Session session{form};
};

TEST_F(ScopeSessionTest, OffTheTicksNameNoScopeAndComputeNothing) {
    session.click(ElementId::Panel4);
    session.click(ElementId::Panel7);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(session.tick().has(Topic::Scope));
    // The empty traces and bitmap show that the work itself is left undone while the scope is off,
    // not just that the ticks keep quiet about it.
    EXPECT_TRUE(session.scope().traces().times.empty());
    EXPECT_TRUE(session.scope().picture().bitmap().empty());
    EXPECT_FALSE(session.tool(Tool::CursorALeft).enabled);
    EXPECT_EQ(lessonQuery(session.currentLesson()), "mode=shaper&run&zoom=1&lang=cs") << "no key of the scope";
}

// What a screen reader hears of the scope: each channel with its traces and
// how they are drawn, the thresholds, the cursors' readout as they move, in
// the language shown; the loop its width; nothing while off.
TEST_F(ScopeSessionTest, ItsDescriptionSaysTheChannelsThresholdsAndCursors) {
    session.click(ElementId::Panel4);
    EXPECT_EQ(scopeDescription(session.scope()), "");
    session.choose(Tool::Scope);
    const std::string shaper = scopeDescription(session.scope());
    // The cursors start at a quarter and three quarters of the axis: 14.4 / 4 = 3.6 s and 14.4 * 3
    // / 4 = 10.8 s, 7.2 s apart. The circuit was not started, so the traces do not depend on the
    // animation having run.
    for (const char* part : {"Osciloskop. Tři kanály nad společnou časovou osou od 0,00 s do 14,40 s.",
                             "Kanál 1, vstup: Ug plnou čarou.", "Kanál 2, báze: UB1 plnou čarou, UB2 čárkovaně.",
                             "Kanál 3, kolektory: UC1 plnou čarou, Uout čárkovaně.",
                             "Prahy tvarovače, tečkovaně: U+ = 1,69 V a U− = −3,58 V.", "Kurzory: A 3,60 s, B 10,80 s, Δt = 7,20 s, ΔUg = "})
        EXPECT_NE(shaper.find(part), std::string::npos) << part << "\n" << shaper;
    // One step is a single column, about 0.026 s, which is just enough to change the two decimals
    // shown.
    session.choose(Tool::CursorARight);
    const std::string moved = scopeDescription(session.scope());
    EXPECT_NE(moved, shaper);
    EXPECT_EQ(moved.find("A 3,60 s"), std::string::npos) << moved;
    session.setLanguage(*texts::languageFromCode("en"));
    EXPECT_NE(scopeDescription(session.scope()).find("U+ = 1.69 V"), std::string::npos) << scopeDescription(session.scope());
    // Back to Czech, because the loop's expected words below are Czech.
    session.setLanguage(texts::czech());
    session.choose(Tool::ScopeLoop);
    const std::string loop = scopeDescription(session.scope());
    EXPECT_NE(loop.find("Hysterezní smyčka: Uout proti vstupu Ug. Prahy tvarovače"), std::string::npos) << loop;
    // The width is rounded from the exact thresholds, not from the printed ones, whose difference
    // would read 1.69 + 3.58 = 5.27.
    EXPECT_NE(loop.find("Šířka hystereze: 5,28 V."), std::string::npos) << loop;
    EXPECT_EQ(loop.find("Kurzory"), std::string::npos) << loop;
    session.click(ElementId::Panel2);
    session.choose(Tool::Scope);
    const std::string pulse = scopeDescription(session.scope());
    EXPECT_EQ(pulse.find("Prahy"), std::string::npos) << "a pulse mode has no thresholds: " << pulse;
    // An empty description would also lack the thresholds, so finding the unit proves that the
    // scope is showing, now on a microsecond axis.
    EXPECT_NE(pulse.find(" µs"), std::string::npos) << pulse;
}

TEST_F(ScopeSessionTest, TheToolShowsItAndTheSweepFollowsTheTicks) {
    session.click(ElementId::Panel4);
    session.click(ElementId::Panel7);
    const ChangeRecord shown = session.choose(Tool::Scope);
    EXPECT_TRUE(shown.has(Topic::Scope));
    EXPECT_TRUE(session.tool(Tool::Scope).checked);
    EXPECT_TRUE(session.tool(Tool::CursorBRight).enabled);
    EXPECT_EQ(session.scope().picture().bitmap().width(), scope::kWidth * session.zoom().pictureScale());
    // One tick of 100 ms moves the sweep by 3.9 columns of 14.4 s: each tick shows.
    EXPECT_TRUE(session.tick().has(Topic::Scope));
    // The sweep and the loop exclude each other: choosing one while the other is showing replaces
    // it and unchecks its entry.
    const ChangeRecord loop = session.choose(Tool::ScopeLoop);
    EXPECT_TRUE(loop.has(Topic::Scope));
    EXPECT_FALSE(session.tool(Tool::Scope).checked);
    EXPECT_TRUE(session.tool(Tool::ScopeLoop).checked);
    EXPECT_FALSE(session.tool(Tool::CursorALeft).enabled) << "the loop has no time axis";
    // Choosing the loop a second time closes the scope altogether; it does not bring the sweep
    // back.
    session.choose(Tool::ScopeLoop);
    EXPECT_FALSE(session.scope().shown());
}

TEST_F(ScopeSessionTest, TheCursorsFollowTheirKeysAndThePointer) {
    session.click(ElementId::Panel4);
    session.choose(Tool::Scope);
    const double a = session.scope().cursors().a;
    EXPECT_TRUE(session.choose(Tool::CursorARight).has(Topic::Scope));
    // kColumns columns have kColumns - 1 gaps between them, so one key press moves a cursor by
    // exactly one column.
    EXPECT_NEAR(session.scope().cursors().a - a, scope::kWindowSeconds / (scope::kColumns - 1), 1e-12);
    // A press near B takes B, and a drag moves it.
    const int bx = scope::columnX(session.scope().traces(), session.scope().cursors().b);
    // The press lands 3 pixels beside B and the drag ends at bx + 40, where B is then expected.
    // The cursor goes to the pointer itself; keeping the initial offset would leave it at bx + 37.
    session.pressScope(bx + 3);
    session.dragScope(bx + 40);
    EXPECT_EQ(scope::columnX(session.scope().traces(), session.scope().cursors().b), bx + 40);
    EXPECT_NEAR(session.scope().cursors().a - a, scope::kWindowSeconds / (scope::kColumns - 1), 1e-12);
    // Cursor 0 is A. 100 s lies far beyond the 14.4 s axis, so A stops at its end.
    session.setScopeCursor(0, 100);
    EXPECT_DOUBLE_EQ(session.scope().cursors().a, scope::kWindowSeconds) << "kept on the axis";
}

// One set of values: the scope draws from the experiment's, the model's and
// the input's alike, drawn anew when one changes, whichever way it is set
// (the panel's row, a link's key, the defaults' button).
TEST_F(ScopeSessionTest, TheTracesFollowTheExperimentsValues) {
    struct Case {
        ElementId mode;
        std::string_view name;
        double value;
    };
    for (const Case& c : {Case{ElementId::Panel4, "Um", 2.5}, Case{ElementId::Panel4, "Un", 0.8}, Case{ElementId::Panel4, "U0", -10},
                          Case{ElementId::Panel4, "Rb", 47e3}, Case{ElementId::Panel4, "Ucc", 9},
                          Case{ElementId::Panel5, "fd", 0.5}, Case{ElementId::Panel5, "β", 30},
                          Case{ElementId::Panel2, "Cin", 10e-9}}) {
        // A fresh form and session for each case, so that no value set by an earlier one can leak
        // into the traces compared here.
        TForm1 f;
        Session s(f);
        s.setArea(633, 377, 55);
        s.click(c.mode);
        s.choose(Tool::Scope);
        const circuit::Mode mode = s.circuitMode();
        // A copy, since the session's own traces are drawn anew below and the old ones are needed
        // twice more.
        const scope::Traces before = s.scope().traces();
        const circuit::ParameterDef* def = parameterNamed(c.name);
        ASSERT_NE(def, nullptr) << c.name;
        EXPECT_TRUE(s.setParameter(*def, c.value).has(Topic::Scope)) << c.name;
        EXPECT_EQ(s.experiment().value(*def), c.value) << c.name;
        const scope::Traces expected = scope::tracesOf(mode, s.circuitParameters(), s.experiment().input(), scope::kColumns);
        // Every trace must equal the one computed directly, but a single changed trace is enough
        // for `moved`, because a value need not affect all of them.
        bool same = true, moved = false;
        for (size_t t = 0; t < expected.traces.size(); ++t) {
            same = same && expected.traces[t].volts == s.scope().traces().traces[t].volts;
            moved = moved || before.traces[t].volts != s.scope().traces().traces[t].volts;
        }
        EXPECT_TRUE(same) << c.name << ": the scope draws the experiment's values";
        EXPECT_TRUE(moved) << c.name << ": a trace changed";
        EXPECT_TRUE(s.resetParameters().has(Topic::Scope)) << c.name;
        for (size_t t = 0; t < before.traces.size(); ++t)
            EXPECT_EQ(before.traces[t].volts, s.scope().traces().traces[t].volts) << c.name << " back at the defaults";
    }

    // A link names the input's values as the model's (Un=0.5), and writes them back as the signal.
    Lesson lesson;
    // The link uses a decimal comma and a prefixed unit on purpose: "0,5" must be read as 0.5 and
    // "200mHz" as 0.2.
    const std::vector<std::pair<std::string_view, std::string_view>> pairs{{"mode", "shaper"}, {"Un", "0,5"}, {"f", "200mHz"}};
    EXPECT_TRUE(readLesson(lesson, pairs).empty());
    session.openLesson(lesson);
    EXPECT_EQ(session.experiment().input().noise, 0.5);
    EXPECT_EQ(session.experiment().input().frequency, 0.2);
    EXPECT_TRUE(session.experiment().atDefaults()) << "the input leaves the picture to the tables";
    // The writer has its own form: both values are gathered under one signal key with plain
    // decimal points, and f comes before Un although the link named them the other way round.
    EXPECT_EQ(lessonQuery(session.currentLesson()), "mode=shaper&zoom=1&lang=cs&signal=f:0.2,Un:0.5");
    Lesson out;
    const std::vector<std::pair<std::string_view, std::string_view>> far{{"Un", "4"}};
    ASSERT_EQ(readLesson(out, far).size(), 1u);
    EXPECT_EQ(readLesson(out, far).front(), "Un=4 is ignored; Un takes a value in V with an optional prefix (p n u m k M), 0 V to 3 V");
}

TEST(ScopeLesson, ScopeLoopAndSignalAreReadAndWrittenByTheLessonsRules) {
    Lesson lesson;
    const std::vector<std::pair<std::string_view, std::string_view>> pairs{
        {"mode", "shaper"}, {"scope", "1"}, {"signal", "Un:0.5,seed:7"}};
    EXPECT_TRUE(readLesson(lesson, pairs).empty());
    EXPECT_TRUE(lesson.scope);
    ASSERT_EQ(lesson.signal.size(), 2u);
    EXPECT_EQ(lesson.signal[0].first, scope::inputNamed("Un"));
    EXPECT_EQ(lesson.signal[1].second, 7);
    // A lesson that was only read writes back just the keys it was given. The zoom and language
    // appear further down, where a session supplies them.
    EXPECT_EQ(lessonQuery(lesson), "mode=shaper&scope=1&signal=Un:0.5,seed:7");
    // In turn: nothing at all, no colon, no number, not a number, above the 3 V limit, a circuit
    // value instead of an input's, a trailing comma and a wrong separator.
    for (std::string_view bad : {"", "Un", "Un:", "Un:x", "Un:9", "Ucc:6", "Un:0.5,", "Un:0.5;seed:7"}) {
        Lesson l;
        const std::vector<std::pair<std::string_view, std::string_view>> one{{"signal", bad}};
        EXPECT_EQ(readLesson(l, one).size(), 1u) << bad;
        // One bad entry discards the whole list: "Un:0.5," starts with a valid pair, yet nothing
        // of it is kept.
        EXPECT_TRUE(l.signal.empty()) << bad;
    }

    TForm1 form;
    Session session(form);
    // Opening the lesson must both show the scope and hand the signal to the experiment, and the
    // session must then write the same two keys back.
    session.openLesson(lesson);
    EXPECT_TRUE(session.scope().shown());
    EXPECT_EQ(session.experiment().input().noise, 0.5);
    EXPECT_EQ(lessonQuery(session.currentLesson()), "mode=shaper&zoom=1&lang=cs&scope=1&signal=Un:0.5,seed:7");
}

}  // namespace
}  // namespace kovarex::session
