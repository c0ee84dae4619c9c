// The guided tasks through kovarex-scenario: its commands on the real
// window, the panel's state in the dump only while a set is open, and the
// messages for a bad file or a bad answer.
#include <gtest/gtest.h>

#include <QFile>

#include "support/scenario_session.h"

namespace kovarex::test {
namespace {

using e2e::runScenario;
using e2e::ScenarioRun;

// A dump without a "tasks" member gives an empty object here, whose fields then read as "", 0 or
// false. A check that expects false or "" would therefore pass on the wrong dump too, so the index
// handed in has to be right.
QJsonObject panelOf(const QJsonObject& dump) { return dump["tasks"].toObject(); }

// The plain run gives the same clicks and ticks without a set, as the measure for what an open set
// may change in the form's own dump: nothing.
TEST(ScenarioTasks, PlaysASetAndDumpsThePanelOnlyWhileItIsOpen) {
    ScenarioRun plain;
    runScenario(plain, "dump Panel7\nclick START\ntick 15\ndump Panel7\n");
    ScenarioRun run;
    runScenario(run,
                "dump Panel7\n"
                "tasks flip-flop\n"
                "click START\ntick 15\n"
                "dump Panel7\n"  // the goal reached
                "next\nanswer 2\nhint\n"
                "dump Panel7\n"  // a wrong choice; this step has no hint
                "next\nanswer 2\nhint\n"
                "dump Panel7\n"  // the prediction waits, with the hint
                "click Button5\n"
                "dump Panel7\n"  // and is judged
                "lang en\ndump Panel7\n"
                "back\nback\nback\nback\ndump Panel7\n"
                "tasks off\ndump Panel7\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // While a set is open, one dump command adds two objects, the form's and then the panel's;
    // while it is closed, only the form's. The eight dump commands here give 1 + 6 × 2 + 1 = 14,
    // so the panel's stand at the even indices 2 to 12 and the closing dump at 13. The assertion
    // must stay ahead of the indexing below.
    ASSERT_EQ(run.dumps.size(), 14u) << run.output;
    EXPECT_EQ(run.dumps[0], plain.dumps[0]) << "no tasks line before a set is open";
    EXPECT_EQ(run.dumps[1], plain.dumps[1]);
    const QJsonObject reached = panelOf(run.dumps[2]);
    EXPECT_EQ(reached["progress"].toString(), "1 / 7");
    EXPECT_EQ(reached["verdict"].toString(), "reached");
    EXPECT_EQ(reached["feedback"].toString(), "Povedlo se, cíl je splněn.");
    const QJsonObject wrong = panelOf(run.dumps[4]);
    EXPECT_EQ(wrong["kind"].toString(), "choices");
    // The script and the dump count choices from 1, while Runner::choose counts them from 0.
    EXPECT_EQ(wrong["chosen"].toInt(), 2);
    EXPECT_EQ(wrong["verdict"].toString(), "wrong");
    EXPECT_EQ(wrong["feedback"].toString(), "Podívej se, který tranzistor svítí žlutě: žlutý vede.");
    EXPECT_FALSE(wrong["has_hint"].toBool());
    EXPECT_EQ(wrong["hint"].toString(), "");
    // A prediction is only recorded when answered; the verdict comes once the predicted action,
    // here the click on Button5, has been carried out.
    EXPECT_EQ(panelOf(run.dumps[6])["verdict"].toString(), "waiting");
    EXPECT_EQ(panelOf(run.dumps[6])["hint"].toString(), "Kladný impuls tranzistor otevírá. Je T1 otevřený už teď?");
    const QJsonObject judged = panelOf(run.dumps[8]);
    EXPECT_EQ(judged["kind"].toString(), "prediction");
    EXPECT_EQ(judged["verdict"].toString(), "wrong");
    EXPECT_TRUE(judged["feedback"].toString().startsWith("Překlopit by ho mohl jen impuls")) << run.output;
    // The set was opened in Czech, so the panel follows a change of language without being opened
    // again.
    EXPECT_EQ(panelOf(run.dumps[10])["title"].toString(), "The flip-flop remembers");
    // The script stood on step 3, so two of the four back commands reach step 1 and the other two
    // change nothing; they do not stop the script, as the exit code of 0 shows.
    EXPECT_EQ(panelOf(run.dumps[12])["progress"].toString(), "1 / 7");
    EXPECT_FALSE(panelOf(run.dumps[12])["back"].toBool());
    EXPECT_EQ(run.dumps[11]["Panel7"].toObject()["Caption"].toString(), "START") << "the first step's set-up again";
    EXPECT_TRUE(run.dumps[13].contains("Panel7")) << "closed: the dump is the form's alone";
    EXPECT_FALSE(run.dumps[13].contains("tasks"));
}

TEST(ScenarioTasks, ReadsATeachersFileAsWrittenAndNumbersWithEitherSeparator) {
    ScenarioRun run;
    QFile file(run.path("own.tasks"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("set: Můj list\nstep:\nprompt: Horní práh?\nnumber: {upper-threshold} V ± 0,3\nright: Ano.\n");
    // Closing writes the buffered text to disk before the scenario opens the file by its path.
    file.close();
    // The threshold comes from the circuit and the tolerance is 0,3, so 3 is too high and 1.7 is
    // right. A decimal point is taken even though German shows a comma. Three dumps with the set
    // open give six objects, the panel's at 1, 3 and 5.
    runScenario(run, "lang de\ntasks @own.tasks\nanswer 3\ndump Panel7\nanswer 1.7\ndump Panel7\nanswer 1,6\ndump Panel7\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.dumps.size(), 6u);
    const QJsonObject high = panelOf(run.dumps[1]);
    EXPECT_EQ(high["title"].toString(), "Můj list") << "a teacher's text is shown as written";
    EXPECT_EQ(high["verdict"].toString(), "high");
    EXPECT_EQ(high["feedback"].toString(), "Das ist zu viel, versuch es noch einmal.");
    EXPECT_EQ(panelOf(run.dumps[3])["verdict"].toString(), "right");
    EXPECT_EQ(panelOf(run.dumps[5])["number"].toString(), "1,6") << "shown with the language's comma";
}

// What a script gets wrong stops it with a message naming the line.
TEST(ScenarioTasks, RefusesABadFileAndABadAnswer) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The outer line number counts lines of the script, the inner one lines of the task file, and
    // only the inner message follows the language shown. The steps are reached by next: in
    // flip-flop step 1 is a goal and step 2 has three choices, in schmitt step 3 asks for a
    // number. "hint now" is refused for its extra word although no set is open, so arguments are
    // checked first.
    const Case cases[] = {
        {"tasks @bad.tasks\n", "line 1: cannot open tasks '@bad.tasks': Řádek 4: neznámý cíl „fly“"},
        {"lang en\ntasks @bad.tasks\n", "line 2: cannot open tasks '@bad.tasks': Line 4: unknown goal “fly”"},
        {"tasks nowhere\n",
         "line 1: cannot open tasks 'nowhere': neither a built-in set (flip-flop, schmitt, why-memory) nor a file that "
         "can be read"},
        {"answer 1\n", "line 1: answer needs tasks to be open"},
        {"next\n", "line 1: hint, next and back need tasks to be open"},
        {"tasks flip-flop\nanswer 1\n", "line 2: this step has a goal to reach, nothing to answer"},
        {"tasks flip-flop\nnext\nanswer 4\n", "line 3: answer '4' is not a choice; this step has 1 to 3"},
        {"tasks schmitt\nnext\nnext\nanswer abc\n", "line 4: answer 'abc' is not a number"},
        {"tasks\n", "line 1: tasks takes a built-in set's name, a file or off"},
        {"hint now\n", "line 1: hint takes nothing"},
    };
    // A fresh run for each case keeps the language and the open set of one script out of the next.
    // The bad file is written even for the scripts that do not name it.
    for (const Case& c : cases) {
        ScenarioRun run;
        QFile file(run.path("bad.tasks"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("set: S\nstep:\nprompt: P\ngoal: fly\n");
        file.close();
        runScenario(run, c.script);
        EXPECT_NE(run.exitCode, 0) << c.script;
        // The @ stands for the run's own directory, which differs from run to run, so the expected
        // message gets its path only here.
        const std::string expected = QString(c.message).replace("@", run.dir.path() + "/").toStdString();
        EXPECT_NE(run.errors.toStdString().find(expected), std::string::npos) << run.errors.toStdString();
    }
}

}  // namespace
}  // namespace kovarex::test
