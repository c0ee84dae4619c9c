// The scope in the session: off it costs nothing and changes nothing; its
// tools, a lesson's keys and the pointer reach it as one rule set for both shells.
#include <gtest/gtest.h>

#include "session/lesson.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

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
    EXPECT_TRUE(session.scope().traces().times.empty());
    EXPECT_TRUE(session.scope().picture().bitmap().empty());
    EXPECT_FALSE(session.tool(Tool::CursorALeft).enabled);
    EXPECT_EQ(lessonQuery(session.currentLesson()), "mode=shaper&run&zoom=1&lang=cs") << "no key of the scope";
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
    const ChangeRecord loop = session.choose(Tool::ScopeLoop);
    EXPECT_TRUE(loop.has(Topic::Scope));
    EXPECT_FALSE(session.tool(Tool::Scope).checked);
    EXPECT_TRUE(session.tool(Tool::ScopeLoop).checked);
    EXPECT_FALSE(session.tool(Tool::CursorALeft).enabled) << "the loop has no time axis";
    session.choose(Tool::ScopeLoop);
    EXPECT_FALSE(session.scope().shown());
}

TEST_F(ScopeSessionTest, TheCursorsFollowTheirKeysAndThePointer) {
    session.click(ElementId::Panel4);
    session.choose(Tool::Scope);
    const double a = session.scope().cursors().a;
    EXPECT_TRUE(session.choose(Tool::CursorARight).has(Topic::Scope));
    EXPECT_NEAR(session.scope().cursors().a - a, scope::kWindowSeconds / (scope::kColumns - 1), 1e-12);
    // A press near B takes B, and a drag moves it.
    const int bx = scope::columnX(session.scope().traces(), session.scope().cursors().b);
    session.pressScope(bx + 3);
    session.dragScope(bx + 40);
    EXPECT_EQ(scope::columnX(session.scope().traces(), session.scope().cursors().b), bx + 40);
    EXPECT_NEAR(session.scope().cursors().a - a, scope::kWindowSeconds / (scope::kColumns - 1), 1e-12);
    session.setScopeCursor(0, 100);
    EXPECT_DOUBLE_EQ(session.scope().cursors().a, scope::kWindowSeconds) << "kept on the axis";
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
    EXPECT_EQ(lessonQuery(lesson), "mode=shaper&scope=1&signal=Un:0.5,seed:7");
    for (std::string_view bad : {"", "Un", "Un:", "Un:x", "Un:9", "Ucc:6", "Un:0.5,", "Un:0.5;seed:7"}) {
        Lesson l;
        const std::vector<std::pair<std::string_view, std::string_view>> one{{"signal", bad}};
        EXPECT_EQ(readLesson(l, one).size(), 1u) << bad;
        EXPECT_TRUE(l.signal.empty()) << bad;
    }

    TForm1 form;
    Session session(form);
    session.openLesson(lesson);
    EXPECT_TRUE(session.scope().shown());
    EXPECT_EQ(session.scope().input().noise, 0.5);
    EXPECT_EQ(lessonQuery(session.currentLesson()), "mode=shaper&zoom=1&lang=cs&scope=1&signal=Un:0.5,seed:7");
}

}  // namespace
}  // namespace kovarex::session
