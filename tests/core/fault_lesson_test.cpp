// A fault in a lesson: the words a link and the command line take, the ones
// they refuse, and a hidden fault kept out of the link the program writes.
#include <gtest/gtest.h>

#include "session/fault_lesson.h"
#include "session/lesson.h"
#include "session/session.h"

namespace kovarex::session {
namespace {

using circuit::FaultKind;

// Reading and writing use different names for transistors: T1 in a word becomes part Q1 in the
// fault, and Q2 is written back as T2.
TEST(FaultLesson, TheWordsTakenAndRefused) {
    struct Case {
        std::string_view word;
        // nullopt means the word was refused. The word none is accepted and gives a default Fault,
        // so "no fault" and "not understood" stay apart.
        std::optional<circuit::Fault> fault;
    };
    const Case cases[] = {
        {"open-R3", circuit::Fault{FaultKind::ResistorOpen, "R3"}},
        {"short-RIN1", circuit::Fault{FaultKind::ResistorShorted, "RIN1"}},
        {"be-open-T1", circuit::Fault{FaultKind::BaseEmitterOpen, "Q1"}},
        {"ce-short-Q2", circuit::Fault{FaultKind::CollectorEmitterShort, "Q2"}},
        {"missing-CIN2", circuit::Fault{FaultKind::CapacitorMissing, "CIN2"}},
        {"none", circuit::Fault{}},
        // A kind with a part of another kind, a part no mode draws, no part, no kind.
        {"open-T1", std::nullopt},
        {"missing-R3", std::nullopt},
        {"open-R9", std::nullopt},
        {"open-", std::nullopt},
        {"open", std::nullopt},
        {"none-R3", std::nullopt},
        {"melt-R3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(readFaultWord(c.word), c.fault);
        if (c.fault) {
            // The round trip compares faults, not words, because the spelling may change:
            // ce-short-Q2 comes back as ce-short-T2, and both must read as the same fault.
            EXPECT_EQ(readFaultWord(faultWord(*c.fault)), c.fault) << "written back as read";
        }
    }
    EXPECT_EQ(faultWord({FaultKind::CollectorEmitterShort, "Q2"}), "ce-short-T2") << "the schematic's name";
}

TEST(FaultLesson, ALinkOpensItAndAHiddenOneStaysOutOfTheLinkWritten) {
    const std::pair<std::string_view, std::string_view> refused[] = {{"fault", "open-R9"}, {"hidden", "maybe"}};
    Lesson bad;
    const std::vector<std::string> messages = readLesson(bad, refused);
    // An assertion that ends the test, since the next lines index both messages.
    ASSERT_EQ(messages.size(), 2u);
    // rfind with position 0 finds the text only at the very start, so this checks a prefix and
    // leaves the rest of the listed words open.
    EXPECT_EQ(messages[0].rfind("fault=open-R9 is ignored; it takes none, or open-", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1], "hidden=maybe is ignored; it takes no value, 1, yes, true");
    // Refused values must leave the lesson untouched, equal to a default one.
    EXPECT_EQ(bad, Lesson{});

    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "named");
        const std::vector<std::pair<std::string, std::string>> pairs =
            queryPairs(hidden ? "?mode=plus&fault=open-R3&hidden=1" : "?mode=plus&fault=open-R3");
        // The views point into the strings held by pairs, so pairs has to outlive them.
        std::vector<std::pair<std::string_view, std::string_view>> views(pairs.begin(), pairs.end());
        Lesson lesson;
        EXPECT_TRUE(readLesson(lesson, views).empty());
        EXPECT_EQ(lesson.fault, (circuit::Fault{FaultKind::ResistorOpen, "R3"}));
        EXPECT_EQ(lesson.faultHidden, hidden);

        TForm1 form;
        Session session(form);
        EXPECT_TRUE(session.openLesson(lesson).has(Topic::Experiment));
        // The session knows the fault in both rounds; hiding affects only what it tells and
        // writes.
        EXPECT_EQ(session.fault(), *lesson.fault);
        EXPECT_EQ(session.faultHidden(), hidden);
        const Lesson now = session.currentLesson();
        // A hidden fault is dropped from the lesson itself, so lessonQuery has nothing to leak
        // into the link.
        EXPECT_EQ(now.fault, hidden ? std::nullopt : lesson.fault);
        EXPECT_EQ(lessonQuery(now).find("fault=open-R3") != std::string::npos, !hidden) << lessonQuery(now);
    }
}

}  // namespace
}  // namespace kovarex::session
