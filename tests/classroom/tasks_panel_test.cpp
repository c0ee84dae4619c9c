// The guided tasks' panel in the window: T opens the first set, the panel
// follows it through real clicks in two languages, a teacher's file opens
// from a path or a drop, a bad one is refused with its line, and the
// worksheet is a PDF in the language shown.
#include <gtest/gtest.h>

#include <QColor>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "animation/phase.h"
#include "classroom_window.h"
#include "desktop/classroom/worksheet_pdf.h"
#include "desktop/window/tasks_panel.h"
#include "session/session.h"
#include "session/worksheet.h"
#include "tasks/built_in.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

// Every test here starts from a fresh fixture window, while the text language is set apart from it
// through texts::setLanguage.
class TasksPanelTest : public ClassroomWindow {
protected:
    // A language set by a test outlives its window, so Czech is put back here. Without it a test
    // that stops early on an ASSERT would leave German or English to the next one, which compares
    // with Czech sentences.
    ~TasksPanelTest() override { texts::setLanguage(texts::czech()); }

    TasksPanel& panel() { return *window.tasksPanel(); }
    // Handles the events still waiting, such as those for layout and showing, so that the checks
    // after it read the panel's final sizes and visibility.
    void settle() { QCoreApplication::processEvents(); }
    // Goes through a real mouse click rather than a call of the button's slot, so the button's own
    // wiring to the session is tested too.
    void press(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // A text of the built-in sets in the language shown.
    static QString shown(const char* czech) { return QString::fromUtf8(texts::tr(czech).data()); }
    // Saves a picture of the window only when the environment names a directory; an ordinary run
    // writes nothing.
    void shoot(const char* name) {
        if (const char* dir = std::getenv("KOVAREX_TASKS_SHOT")) window.grab().save(QString(dir) + "/" + name);
    }
};

// The example of docs/tasks.md, as a teacher would save it.
std::string documentedExample() {
    // The path comes from the build as a macro, so the test reads the document itself and fails if
    // the example there stops working.
    std::ifstream in(KOVAREX_TASKS_DOC);
    std::stringstream all;
    all << in.rdbuf();
    const std::string doc = all.str();
    // The opening fence with its line end is 9 characters, 8 for the fence and its word and 1 for
    // the newline, so start is the first character of the example. The second argument of substr
    // is a length, hence the subtraction.
    const size_t start = doc.find("```tasks\n") + 9;
    return doc.substr(start, doc.find("```", start) - start);
}

// The file is closed when the QFile goes out of scope, so its text is on disk before the caller
// gets the path. Opening for writing truncates, so a second call with the same name replaces the
// text.
QString writeFile(const QTemporaryDir& dir, const char* name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

// Both languages run in the same window, so each pass has to end as it began: the panel hidden,
// the height given back and the circuit stopped.
TEST_F(TasksPanelTest, TOpensTheFirstSetAndThePanelFollowsItThroughClicksInTwoLanguages) {
    for (const char* code : {"cs", "en"}) {
        SCOPED_TRACE(code);
        // The language is set before any text is looked up, because shown() translates at the
        // moment it is called.
        window.setLanguage(*texts::languageFromCode(code));
        // The loops below advance the program by window.tick(), so their limits count ticks and
        // not elapsed time.
        window.setManualClock(true);
        settle();
        // Taken before the panel opens; the same value checks both the growth now and the return
        // at the end of the pass.
        const int before = window.height();
        EXPECT_TRUE(panel().isHidden());
        key(Qt::Key_T);
        settle();
        ASSERT_TRUE(panel().isVisible());
        EXPECT_TRUE(action(Tool::Tasks)->isChecked());
        EXPECT_GT(window.height(), before) << "the window grows by the panel";
        EXPECT_EQ(panel().progressLabel()->text(), "1 / 7");
        EXPECT_EQ(panel().promptLabel()->text(), shown("Zapni obvod tlačítkem START a počkej, až se ustálí."));
        // A prompt may come from a teacher's file. As plain text, any markup in it is shown as
        // typed and not interpreted, which QLabel's automatic format could do.
        EXPECT_EQ(panel().promptLabel()->textFormat(), Qt::PlainText);
        EXPECT_FALSE(panel().backButton()->isEnabled());

        clickAt(centreOf(ElementId::Panel7));
        settle();
        // On failure the message tells which widget really lies under the click, since a panel
        // that shifts the layout would make the click miss.
        EXPECT_TRUE(window.form().Timer1.Enabled) << window.height() << " " << (window.childAt(centreOf(ElementId::Panel7)) ? window.childAt(centreOf(ElementId::Panel7))->metaObject()->className() : "none") << " " << centreOf(ElementId::Panel7).y();
        // Stops at the first feedback and after 60 ticks at the latest, so a goal that is never
        // met fails the comparison below instead of hanging.
        for (int i = 0; i < 60 && panel().feedbackLabel()->text().isEmpty(); ++i) window.tick();
        settle();
        EXPECT_EQ(panel().feedbackLabel()->text(), shown("Povedlo se, cíl je splněn."));

        press(panel().nextButton());
        EXPECT_EQ(panel().progressLabel()->text(), "2 / 7");
        ASSERT_TRUE(panel().choiceButton(1)->isVisible());
        // Choices count from 0 and this step has fewer than four, so the button with index 3 has
        // to stay hidden.
        EXPECT_FALSE(panel().choiceButton(3)->isVisible());
        press(panel().choiceButton(1));
        EXPECT_EQ(panel().feedbackLabel()->text(), shown("Podívej se, který tranzistor svítí žlutě: žlutý vede."))
            << "a wrong choice names its misconception";
        EXPECT_TRUE(panel().choiceButton(1)->isChecked());
        if (std::string_view(code) == "en") shoot("tasks-wrong-answer.png");
        // The step still takes an answer after a wrong one, and the new feedback replaces the old.
        press(panel().choiceButton(0));
        EXPECT_EQ(panel().feedbackLabel()->text(),
                  shown("Ano. Po zapnutí vyhraje T1 a svítí žlutě: obvod je v prvním stavu."));

        // A prediction: the answer waits for the experiment, then it is judged.
        press(panel().nextButton());
        ASSERT_TRUE(panel().hintButton()->isVisible());
        press(panel().hintButton());
        EXPECT_FALSE(panel().hintButton()->isVisible()) << "the hint once shown stays shown";
        press(panel().choiceButton(0));
        EXPECT_EQ(panel().feedbackLabel()->text(), shown("Předpověď je zapsaná. Teď to vyzkoušej."));
        if (std::string_view(code) == "cs") shoot("tasks-prediction.png");
        // A press counts once the power-up is over and T1 holds the state.
        for (int i = 0; i < 30 && !inT1State(window.form().Phase); ++i) window.tick();
        clickAt(centreOf(ElementId::Button5));
        // The press alone does not settle the prediction here; the ticks let the circuit respond
        // before the feedback is read.
        for (int i = 0; i < 10; ++i) window.tick();
        settle();
        EXPECT_EQ(panel().feedbackLabel()->text(),
                  shown("Správně. T1 už vede a kladný impuls na jeho bázi ho jen dál otevírá."));
        press(panel().backButton());
        EXPECT_EQ(panel().progressLabel()->text(), "2 / 7");

        // The same key closes the panel, with the set still open at its second step.
        key(Qt::Key_T);
        settle();
        EXPECT_TRUE(panel().isHidden());
        EXPECT_EQ(window.height(), before) << "and gives its height back";
        clickAt(centreOf(ElementId::Panel7));  // STOP, for the next language
        settle();
    }
}

// The steps build on one another: the set opened first has to survive the refused files, and its
// file is used again for the drop.
TEST_F(TasksPanelTest, ATeachersFileOpensFromAPathOrADropAndABadOneSaysItsLine) {
    QTemporaryDir dir;
    window.openTasksFile(writeFile(dir, "priklad.txt", documentedExample()));
    settle();
    ASSERT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().progressLabel()->text(), "1 / 4");
    EXPECT_EQ(panel().promptLabel()->text(), "Zapni obvod tlačítkem START.");
    // Three steps are passed without an answer, from 1 / 4 to 4 / 4, so the summary has unfinished
    // steps to report.
    window.nextTask();
    window.nextTask();
    window.nextTask();
    settle();
    ASSERT_TRUE(panel().numberField()->isVisible());
    EXPECT_FALSE(panel().choiceButton(0)->isVisible());
    // The number is typed with a decimal comma, as Czech writes it, and has to be read as 1.7
    // while the field keeps the comma.
    QTest::keyClicks(panel().numberField(), "1,7");
    press(panel().answerButton());
    EXPECT_EQ(panel().feedbackLabel()->text(), "Ano, asi 1,7 V.");
    EXPECT_EQ(panel().numberField()->text(), "1,7");
    EXPECT_FALSE(panel().summaryButton()->isVisible());
    // On the last step there is no further one to show, so Next ends the set and brings the
    // summary. Only this step was answered, which gives 1 of 4.
    press(panel().nextButton());
    EXPECT_TRUE(panel().summaryButton()->isVisible()) << "the summary, to save";
    EXPECT_EQ(panel().feedbackLabel()->text(), "Hotovo: splněno 1 z 4 kroků, napoprvé správně 1.");
    const std::string summary = session::summaryText(*window.session().tasks());
    // Each sample runs over the line end from a step to its result, so a result listed under the
    // wrong step would not match.
    for (const char* line : {"Co si obvod pamatuje\n", "1 / 4  Zapni obvod tlačítkem START.\n  nesplněno\n",
                             "3 / 4  Drží stav impuls, nebo obvod?\n  Odpověď: bez odpovědi\n",
                             "4 / 4  Napiš horní práh tvarovače.\n  Odpověď: 1,7 V (správně)\n"})
        EXPECT_NE(summary.find(line), std::string::npos) << line << "\n" << summary;

    const std::string bad = "set: Zkouška\n\nstep:\nprompt: Leť.\ngoal: fly\n";
    for (const char* code : {"cs", "de"}) {
        texts::setLanguage(*texts::languageFromCode(code));
        // A returned text is the reason for the refusal, in the language set at the time of the
        // call.
        const std::optional<std::string> why = window.openTasksFile(writeFile(dir, "spatne.txt", bad));
        ASSERT_TRUE(why.has_value());
        EXPECT_NE(why->find(std::string_view(code) == "cs" ? "Řádek 5" : "Zeile 5"), std::string::npos) << *why;
        EXPECT_NE(why->find("fly"), std::string::npos) << *why;
    }
    texts::setLanguage(texts::czech());
    EXPECT_EQ(panel().progressLabel()->text(), "4 / 4") << "a refused file leaves the open set as it was";
    EXPECT_TRUE(panel().summaryButton()->isVisible());
    // A file that does not exist is refused with a reason as well.
    EXPECT_TRUE(window.openTasksFile(dir.filePath("none.txt")).has_value());

    // Dropped on the window, the example opens anew at its first step.
    QMimeData data;
    // The event objects keep only a pointer to the mime data, so it has to live until both have
    // been sent.
    data.setUrls({QUrl::fromLocalFile(dir.filePath("priklad.txt"))});
    // Qt offers a drag to a widget before the drop, so the enter event is sent first and has to be
    // accepted.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &drop);
    settle();
    EXPECT_EQ(panel().progressLabel()->text(), "1 / 4");
    QMimeData picture;
    // No file of this name is written; the drag carries only its URL.
    picture.setUrls({QUrl::fromLocalFile(dir.filePath("obrazek.png"))});
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &picture, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_FALSE(other.isAccepted()) << "only a .txt is taken";
}

// How many times `needle` stands in `pdf`.
int occurrences(const QByteArray& pdf, const QByteArray& needle) {
    // indexOf returns -1 when nothing more is found, which ends the loop. The search resumes one
    // byte after the last match.
    int n = 0;
    for (qsizetype at = pdf.indexOf(needle); at >= 0; at = pdf.indexOf(needle, at + 1)) ++n;
    return n;
}

// Whether a picture holds the program's colours (the yellow of the
// conducting transistor, the stripes), not only black on white.
int colouredPixels(const Bitmap& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at(x, y);
            // The spread between the largest and the smallest channel is 0 for black, white and
            // every grey, but 255 for a pure yellow of 255, 255, 0. The limit of 60 also leaves
            // out faint tints.
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60) ++n;
        }
    return n;
}

TEST(Worksheet, HoldsEveryStepInTheLanguageShownWithTheProgramInItsSetUp) {
    // The set below is a reference into this result, so the result has to be kept. Had loading
    // given an error instead, std::get would throw and the test would fail.
    const auto read = tasks::loadBuiltIn(*tasks::builtInSet("flip-flop"));
    const tasks::TaskSet& set = std::get<tasks::TaskSet>(read);
    for (const char* code : {"de", "cs"}) {
        SCOPED_TRACE(code);
        texts::setLanguage(*texts::languageFromCode(code));
        const session::Worksheet sheet = session::worksheetOf(set);
        // Made while the language is still set, like the sheet above; both have to carry their
        // words with them from here on.
        const QByteArray pdf = worksheetPdf(set);
        EXPECT_EQ(sheet.title, texts::tr("Klopný obvod si pamatuje"));
        EXPECT_EQ(sheet.answer, texts::tr("Odpověď:"));
        ASSERT_EQ(sheet.steps.size(), 7u);
        EXPECT_EQ(sheet.steps[1].prompt, texts::tr("Který tranzistor vede hned po zapnutí?"));
        EXPECT_EQ(sheet.steps[1].choices.back(), texts::tr("Oba stejně"));
        EXPECT_EQ(sheet.steps[6].progress, "7 / 7");
        // Back to Czech before the remaining checks: a sheet that looked its texts up only when
        // read would now give Czech and fail the next one.
        texts::setLanguage(texts::czech());
        if (std::string_view(code) == "de") {
            EXPECT_NE(sheet.steps[1].prompt, "Který tranzistor vede hned po zapnutí?");
        }
        // Stopped in the first step, running from the second: the lit transistor shows only then.
        EXPECT_EQ(sheet.steps[0].picture.width(), 633);
        EXPECT_LT(colouredPixels(sheet.steps[0].picture), colouredPixels(sheet.steps[1].picture));

        ASSERT_TRUE(pdf.startsWith("%PDF"));
        // The line end after the word keeps the page tree's /Type /Pages from being counted as a
        // page.
        EXPECT_GE(occurrences(pdf, "/Type /Page\n") + occurrences(pdf, "/Type /Page\r"), 2)
            << "seven steps with pictures take more than one page";
        EXPECT_EQ(occurrences(pdf, "/Subtype /Image"), 7) << "one picture a step";
        // As a reader of PDFs sees it: the words in the language shown, and
        // the first page's picture of the program in its colours.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath("worksheet.pdf");
        {
            // The inner block closes the file, so everything is written before the other programs
            // read it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(pdf);
        }
        QProcess text;
        // The dash sends the text to standard output. A program that cannot be started makes
        // waitForFinished return false, as does one that runs over 30 seconds.
        text.start("pdftotext", {"-enc", "UTF-8", file, "-"});
        ASSERT_TRUE(text.waitForFinished(30000)) << "pdftotext (poppler-utils) is missing";
        // The font joins "fl" into one glyph, which the reader gives back as a ligature.
        const QString words =
            QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
        EXPECT_TRUE(words.contains(QString::fromStdString(sheet.title))) << words.left(300).toStdString();
        // Line breaks were turned into single spaces on both sides, so a prompt wrapped in the
        // page still matches.
        EXPECT_TRUE(words.contains(QString::fromStdString(sheet.steps[1].prompt).simplified())) << words.left(300).toStdString();
        QProcess render;
        // Renders only the first page, at a low 40 dots per inch; -singlefile leaves out the page
        // number, so the result is page.png.
        render.start("pdftoppm", {"-r", "40", "-png", "-f", "1", "-l", "1", "-singlefile", file, dir.filePath("page")});
        ASSERT_TRUE(render.waitForFinished(30000)) << "pdftoppm (poppler-utils) is missing";
        const QImage page(dir.filePath("page.png"));
        ASSERT_FALSE(page.isNull());
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // The same measure of colour as in colouredPixels, here for a QImage.
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60) ++coloured;
            }
        EXPECT_GT(coloured, 20) << "the program's picture renders in its colours";
        if (const char* shots = std::getenv("KOVAREX_TASKS_SHOT")) {
            QFile out(QString(shots) + "/worksheet-" + code + ".pdf");
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(pdf);
        }
    }
}

}  // namespace
}  // namespace kovarex::test
