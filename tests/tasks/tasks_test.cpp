// The file format of a task set: what it reads, what it refuses and how it
// says so, and the runner's answers and feedback on a small set.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "form1.h"
#include "tasks/built_in.h"
#include "tasks/runner.h"
#include "tasks/task_parser.h"
#include "texts/translation.h"

namespace kovarex::tasks {
namespace {

// The reference points into r, so r must live as long as the set is used. ADD_FAILURE only records
// the parser's message; std::get then throws on an error, which ends the test with the reason
// already reported.
const TaskSet& parsed(const ParseResult& r) {
    if (const ParseError* e = std::get_if<ParseError>(&r)) ADD_FAILURE() << e->message;
    return std::get<TaskSet>(r);
}

// The language is one setting for the whole program, so a test that changes it must put it back
// even when an assertion returns early. The code must be a known one, since the result of the
// lookup is dereferenced unchecked.
struct LanguageGuard {
    explicit LanguageGuard(std::string_view code) { texts::setLanguage(*texts::languageFromCode(code)); }
    // This goes back to Czech, not to the language before. The tests that compare Czech messages
    // without a guard rely on that.
    ~LanguageGuard() { texts::setLanguage(texts::czech()); }
};

// The example of docs/tasks.md, the block fenced as ```tasks, is a set that
// reads: what the document shows a teacher works.
TEST(TaskFile, TheDocumentsExampleReadsAsItsTextSays) {
    std::ifstream doc(KOVAREX_TASKS_DOC);
    ASSERT_TRUE(doc) << KOVAREX_TASKS_DOC;
    std::stringstream whole;
    whole << doc.rdbuf();
    const std::string text = whole.str();
    // The opening fence with its line end is 9 characters long, so start + 9 is the first
    // character of the block, and the search for the closing fence begins there so as not to find
    // the opening one again.
    const size_t start = text.find("```tasks\n");
    ASSERT_NE(start, std::string::npos);
    const size_t end = text.find("```", start + 9);
    const ParseResult r = parseTaskSet(text.substr(start + 9, end - start - 9));
    const TaskSet& set = parsed(r);
    EXPECT_EQ(set.title, "Co si obvod pamatuje");
    ASSERT_EQ(set.steps.size(), 4u);
    EXPECT_EQ(set.steps[0].kind, StepKind::Goal);
    EXPECT_EQ(set.steps[0].setup.mode, ElementId::Panel2);
    EXPECT_EQ(set.steps[0].setup.run, false);
    EXPECT_EQ(set.steps[1].kind, StepKind::Prediction);
    EXPECT_EQ(set.steps[2].kind, StepKind::Choices);
    EXPECT_EQ(set.steps[3].kind, StepKind::Number);
    EXPECT_EQ(set.steps[3].number.unit, "V");
    EXPECT_DOUBLE_EQ(set.steps[3].number.tolerance, 0.3);
    EXPECT_FALSE(set.builtIn) << "a teacher's file is shown as written";
}

TEST(TaskFile, ReadsDecimalsAsPupilsWriteThem) {
    EXPECT_EQ(readDecimal("1,7"), 1.7);
    EXPECT_EQ(readDecimal(" 1.7 "), 1.7);
    // The escape takes exactly four hex digits, so this is the minus sign U+2212 followed by 3,58.
    // Both it and the plain hyphen count as a sign.
    EXPECT_EQ(readDecimal("\u22123,58"), -3.58);
    EXPECT_EQ(readDecimal("-3"), -3.0);
    // Several of these, such as 1e3, 0x10, inf and nan, would pass the C library's number reading,
    // so the reader must be stricter than that. Spaces are dropped at the ends but not accepted
    // inside.
    for (const char* bad : {"", "1,7,1", "abc", "1e3", "0x10", "inf", "nan", "1 7"})
        EXPECT_FALSE(readDecimal(bad)) << bad;
}

struct BadFile {
    const char* text;
    // A fault within one line carries that line's number. What is known only once the step is
    // complete, such as a missing prompt or a single choice, carries the line of its "step:".
    int line;
    const char* message;  // in Czech
};

// The smallest set that reads: a title and one step with a prompt and a goal.
constexpr const char* kGood = "set: S\nstep:\nprompt: P\ngoal: running\n";

// Each refusal names the line and what is wrong with it.
TEST(TaskFile, RefusesABadFileNamingTheLineAndTheFault) {
    const BadFile cases[] = {
        {"step:\nprompt: P\ngoal: running\n", 1, "Řádek 1: chybí název sady (set: …)"},
        {"set: S\n", 2, "Řádek 2: sada nemá žádný krok (step:)"},
        {"set: S\nprompt: P\n", 2, "Řádek 2: „prompt:“ patří do kroku, před ním chybí „step:“"},
        {"set: S\nstep:\nprompt P\n", 3, "Řádek 3: chybí klíčové slovo s dvojtečkou, například „prompt:“"},
        {"set: S\nstep:\npromt: P\n", 3, "Řádek 3: neznámé klíčové slovo „promt“"},
        {"set: S\nstep:\nprompt: P\ngoal: fly\n", 4, "Řádek 4: neznámý cíl „fly“"},
        {"set: S\nstep:\nprompt: P\nprompt: Q\ngoal: running\n", 4, "Řádek 4: „prompt:“ je tu podruhé"},
        {"set: S\nstep:\nprompt:\n", 3, "Řádek 3: za „prompt:“ chybí text"},
        {"set: S\nstep:\nmode: fast\n", 3,
         "Řádek 3: neznámý režim „fast“ (plus, minus, single, common, shaper, divider)"},
        {"set: S\nstep:\nrun: maybe\n", 3, "Řádek 3: za „run:“ patří yes nebo no"},
        {"set: S\nstep:\nspeed: 3\n", 3, "Řádek 3: rychlost „3“ neznám (1, 2 nebo 4)"},
        {"set: S\nstep:\nvalue: Rx 1k\n", 3, "Řádek 3: neznámá hodnota obvodu „Rx“"},
        {"set: S\nstep:\nvalue: Rb 47 kV\n", 3, "Řádek 3: „Rb 47 kV“ se nedá přečíst"},
        {"set: S\nstep:\nvalue: Rb 1 MΩ\n", 3, "Řádek 3: hodnota „Rb 1 MΩ“ je mimo rozsah obvodu"},
        {"set: S\nstep:\nprompt: P\n", 2, "Řádek 2: krok nemá cíl, možnosti ani číslo"},
        {"set: S\nstep:\ngoal: running\n", 2, "Řádek 2: krok nemá zadání (prompt:)"},
        {"set: S\nstep:\nprompt: P\nchoice: a\n", 4,
         "Řádek 4: možnost se píše „text | odezva“"},
        {"set: S\nstep:\nprompt: P\nchoice: a | b\nchoice: c | d\n", 2,
         "Řádek 2: krok potřebuje právě jednu správnou možnost (right:)"},
        {"set: S\nstep:\nprompt: P\nright: a | b\n", 2, "Řádek 2: krok potřebuje aspoň dvě možnosti"},
        {"set: S\nstep:\nprompt: P\nnumber: 1,7 V\n", 4, "Řádek 4: číslo potřebuje toleranci: „1,7 V ± 0,2“"},
        {"set: S\nstep:\nprompt: P\nnumber: x V ± 0,2\n", 4, "Řádek 4: „x“ se nedá přečíst"},
        {"set: S\nstep:\nprompt: P\nnumber: {width} V ± 0,2\n", 4, "Řádek 4: neznámá veličina „width“"},
        {"set: S\nstep:\nprompt: P\nnumber: {upper-threshold} mV ± 0,2\n", 4,
         "Řádek 4: veličina „upper-threshold“ se udává v V"},
        {"set: S\nstep:\nprompt: P\nnumber: 1 V ± 0,2\n", 2,
         "Řádek 2: krok s číslem nemá „right:“"},
        {"set: S\nstep:\nprompt: P\nnumber: 1 V ± 0,2\nright: r\nright: a | b\nchoice: c | d\n", 2,
         "Řádek 2: krok s číslem nesmí mít možnosti ani cíl"},
        {"set: S\nstep:\nprompt: P\ngoal: running\nlow: l\n", 2,
         "Řádek 2: „right:“ bez „|“, „low:“ a „high:“ patří k číslu (number:)"},
        {"set: S\nstep:\nprompt: a\xFF\n", 3, "Řádek 3: text není v UTF-8 nebo má řídicí znaky"},
        {"set: S\nstep:\nprompt: a\x01\n", 3, "Řádek 3: text není v UTF-8 nebo má řídicí znaky"},
    };
    for (const BadFile& c : cases) {
        const ParseResult r = parseTaskSet(c.text);
        const ParseError* e = std::get_if<ParseError>(&r);
        // This has to end the test, because e is dereferenced next.
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->line, c.line) << c.text;
        EXPECT_EQ(e->message, c.message) << c.text;
    }
    EXPECT_TRUE(std::holds_alternative<TaskSet>(parseTaskSet(kGood)));
}

TEST(TaskFile, CapsTheFileTheTextsAndTheCounts) {
    // The whole content is one comment line, which would do no harm at a smaller size, so only the
    // size can be the reason. This message names no line.
    const ParseResult big = parseTaskSet(std::string(kMaxFileBytes + 1, '#'));
    ASSERT_TRUE(std::holds_alternative<ParseError>(big));
    EXPECT_EQ(std::get<ParseError>(big).message, "Soubor je větší než 64 kB.");
    const std::string longText = "set: S\nstep:\nprompt: " + std::string(kMaxTextBytes + 1, 'a') + "\n";
    EXPECT_EQ(std::get<ParseError>(parseTaskSet(longText)).message, "Řádek 3: text je delší než 600 bajtů");
    std::string many = "set: S\n";
    for (size_t i = 0; i <= kMaxSteps; ++i) many += "step:\nprompt: P\ngoal: running\n";
    const ParseResult r = parseTaskSet(many);
    ASSERT_TRUE(std::holds_alternative<ParseError>(r));
    EXPECT_EQ(std::get<ParseError>(r).line, static_cast<int>(2 + 3 * kMaxSteps));
    std::string choices = "set: S\nstep:\nprompt: P\nright: a | b\n";
    for (size_t i = 0; i < kMaxChoices; ++i) choices += "choice: c | d\n";
    EXPECT_EQ(std::get<ParseError>(parseTaskSet(choices)).line, static_cast<int>(4 + kMaxChoices));
}

// The messages come in the language shown; the words of the file stay as written.
TEST(TaskFile, SaysWhatIsWrongInTheLanguageShown) {
    const LanguageGuard english("en");
    const ParseResult r = parseTaskSet("set: S\nstep:\nprompt: P\ngoal: fly\n");
    const std::string message = std::get<ParseError>(r).message;
    EXPECT_EQ(message, "Line 4: unknown goal “fly”");
}

TEST(TaskFile, ReadsABomWindowsLineEndsAndComments) {
    const ParseResult r =
        parseTaskSet("\xEF\xBB\xBF# a comment\r\nset: S\r\n\r\nstep:\r\nprompt: <b>P</b>\r\ngoal: running\r\n");
    const TaskSet& set = parsed(r);
    ASSERT_EQ(set.steps.size(), 1u);
    EXPECT_EQ(set.steps[0].prompt, "<b>P</b>") << "kept as text; the shells show it as text";
    EXPECT_EQ(set.steps[0].line, 4);
}

TEST(TaskRunner, AnswersGetTheirOwnFeedbackAndTheSummaryCountsTheSteps) {
    const ParseResult r = parseTaskSet(
        "set: S\n"
        "step:\nprompt: Q\nright: a | yes\nchoice: b | no, b\nchoice: c | no, c\nhint: think\n"
        "step:\nprompt: N\nnumber: 1,7 V ± 0,2\nright: good\nlow: too low\nhigh: too high\n");
    // The choices keep the order of the file, counted from 0: a is 0 and right, b is 1, c is 2.
    Runner runner(parsed(r));
    EXPECT_EQ(runner.panel().progress, "1 / 2");
    EXPECT_TRUE(runner.panel().hasHint);
    EXPECT_EQ(runner.panel().hint, "") << "the hint waits until it is asked for";
    EXPECT_TRUE(runner.showHint());
    EXPECT_EQ(runner.panel().hint, "think");
    for (const auto& [choice, feedback, verdict] :
         {std::tuple{1, "no, b", Verdict::Wrong}, {2, "no, c", Verdict::Wrong}, {0, "yes", Verdict::Right}}) {
        // The result says whether the answer was accepted, not whether it was right, so a wrong
        // choice returns true as well.
        EXPECT_TRUE(runner.choose(choice));
        EXPECT_EQ(runner.panel().feedback, feedback);
        EXPECT_EQ(runner.panel().verdict, verdict);
    }
    // The step has choices 0 to 2, so 3 is refused.
    EXPECT_FALSE(runner.choose(3));
    // The last answer was right, yet a later right answer does not win back the first try.
    EXPECT_FALSE(runner.state().rightFirstTime) << "two wrong answers came first";
    EXPECT_TRUE(runner.next());
    EXPECT_EQ(runner.panel().unit, "V");
    EXPECT_FALSE(runner.choose(0)) << "a number step has no choices";
    // 1,7 ± 0,2 accepts 1.5 to 1.9 with the limit included: 1.49 is low, 1.91 is high and 1.5
    // itself is right.
    for (const auto& [value, feedback, verdict] :
         {std::tuple{1.49, "too low", Verdict::Low}, {1.91, "too high", Verdict::High}, {1.5, "good", Verdict::Right}}) {
        EXPECT_TRUE(runner.answerNumber(value, circuit::defaultParameters()));
        EXPECT_EQ(runner.panel().feedback, feedback) << value;
        EXPECT_EQ(runner.panel().verdict, verdict) << value;
    }
    EXPECT_EQ(runner.panel().number, "1,5");
    EXPECT_TRUE(runner.next());
    // The summary is one more place after the last step; next leads into it but not beyond it.
    EXPECT_TRUE(runner.atSummary());
    EXPECT_FALSE(runner.next());
    // Both steps ended with a right answer, but each had wrong ones before it, hence 2 of 2 done
    // and 0 at the first try.
    EXPECT_EQ(runner.panel().feedback, "Hotovo: splněno 2 z 2 kroků, napoprvé správně 0.");
    EXPECT_TRUE(runner.back());
    EXPECT_EQ(runner.panel().feedback, "good") << "a step keeps what was answered in it";
}

TEST(TaskRunner, WritesNumbersWithTheLanguagesDecimalSeparator) {
    EXPECT_EQ(decimalText(-3.58, 2), "\u22123,58");
    // The second argument is the most decimals shown, not a fixed number of them: the trailing
    // zero of 1,70 is dropped.
    EXPECT_EQ(decimalText(1.70, 2), "1,7");
    const LanguageGuard english("en");
    EXPECT_EQ(decimalText(1.7, 2), "1.7");
    // The second guard takes over while the first still lives. They are destroyed in reverse order
    // and both set Czech, so the order does no harm.
    const LanguageGuard german("de");
    EXPECT_EQ(decimalText(1.7, 2), "1,7");
}

TEST(TaskRunner, ABuiltInSetIsTranslatedAndATeachersIsShownAsWritten) {
    const BuiltInSet* builtIn = builtInSet("flip-flop");
    ASSERT_NE(builtIn, nullptr);
    // Both runners hold the same text; only the way it was loaded differs. They are made while
    // Czech is shown and read under German, so a built-in set is translated when the panel is
    // asked for, not when it is loaded.
    const Runner own(parsed(loadBuiltIn(*builtIn)));
    const Runner teachers(parsed(parseTaskSet(builtIn->text)));
    const LanguageGuard german("de");
    // Only a difference from the Czech is required, so the German wording can be revised without
    // touching this test.
    EXPECT_NE(own.panel().title, "Klopný obvod si pamatuje");
    EXPECT_NE(own.panel().prompt, teachers.panel().prompt);
    EXPECT_EQ(teachers.panel().title, "Klopný obvod si pamatuje");
}

}  // namespace
}  // namespace kovarex::tasks
