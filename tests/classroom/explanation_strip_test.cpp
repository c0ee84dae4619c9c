#include <gtest/gtest.h>

#include <QFontInfo>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "classroom_window.h"
#include "desktop/window/explanation_strip.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "explain/explanation.h"
#include "explain/explanation_json.h"
#include "explain/part_areas.h"
#include "support/scenario_session.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

// Each test leaves the program in Czech, as it found it.
class ExplanationTest : public ClassroomWindow {
protected:
    void TearDown() override { texts::setLanguage(texts::czech()); }

    ExplanationStrip& strip() { return *window.explanationStrip(); }

    // A text as the language's catalogue words it, read straight from it.
    static QString inLanguage(const explain::Text& t, const texts::Language& language) {
        return toQString(texts::lookUp(language, t.czech));
    }

    // What the scene shows for a tooltip event at `pos`: nothing when it
    // leaves the event to others.
    QString toolTipAt(QPoint pos) {
        QHelpEvent help(QEvent::ToolTip, pos, window.scene()->mapToGlobal(pos));
        QApplication::sendEvent(window.scene(), &help);
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(ExplanationTest, OffTheWindowAndEveryPictureAreAsWithoutIt) {
    startAndTick(20);
    const QSize size = window.size();
    const QImage at1 = tools().pictures().grabScene(1);
    const QImage at2 = tools().pictures().grabScene(2);

    key(Qt::Key_F2);
    ASSERT_TRUE(window.isExplanationShown());
    EXPECT_TRUE(action(Tool::Explanation)->isChecked());
    const int strip1 = ExplanationStrip::sizeAt(1).height();
    // Three lines of 14 px, the margins and the rule, whatever the texts say.
    EXPECT_EQ(strip1, 55);
    EXPECT_EQ(ExplanationStrip::sizeAt(3).height(), 3 * strip1);
    EXPECT_EQ(window.size(), size + QSize(0, strip1));
    // The picture at zoom k is the scene's, with the strip at that zoom below it.
    const QImage with1 = tools().pictures().grabScene(1);
    const QImage with2 = tools().pictures().grabScene(2);
    ASSERT_EQ(with1.size(), at1.size() + QSize(0, strip1));
    ASSERT_EQ(with2.size(), at2.size() + QSize(0, ExplanationStrip::sizeAt(2).height()));
    EXPECT_EQ(with1.copy(QRect(QPoint(0, 0), at1.size())), at1);
    EXPECT_EQ(with2.copy(QRect(QPoint(0, 0), at2.size())), at2);
    EXPECT_NE(with1.copy(0, at1.height(), at1.width(), strip1), with1.copy(0, 0, at1.width(), strip1));

    key(Qt::Key_F2);
    EXPECT_FALSE(window.isExplanationShown());
    EXPECT_FALSE(action(Tool::Explanation)->isChecked());
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(tools().pictures().grabScene(1), at1);
    EXPECT_EQ(tools().pictures().grabScene(2), at2);
}

TEST_F(ExplanationTest, TheStripAndTheTooltipsSpeakTheCataloguesLanguage) {
    action(Tool::Explanation)->trigger();
    for (const texts::Language& shown : texts::languages()) {
        SCOPED_TRACE(shown.code);
        texts::setLanguage(shown);
        startAndTick(20);
        clickAt(centreOf(ElementId::Button3));  // Ug2 opens T2
        const explain::Explanation e = explain::explain(form);
        ASSERT_EQ(e.event.key, "positive-ug2-switched");
        EXPECT_EQ(strip().lead(), inLanguage(e.event, shown));
        EXPECT_EQ(strip().body(), inLanguage(e.mode, shown));
        // Screen readers hear it as the strip's description.
        EXPECT_EQ(strip().accessibleDescription(), inLanguage(e.event, shown) + ' ' + inLanguage(e.mode, shown));
        EXPECT_EQ(strip().accessibleName(), toQString(texts::lookUp(shown, "Vysvětlení")));

        // Every zoom: a pixel of a part names the part.
        for (int zoom : {1, 2}) {
            window.setZoom(zoom);
            const Rect t1 = explain::kParts[5].area;
            ASSERT_EQ(explain::kParts[5].key, "t1");
            const QString tip = toolTipAt(QPoint(t1.left + t1.width / 2, t1.top + t1.height / 2) * zoom);
            EXPECT_TRUE(tip.contains(toQString(texts::lookUp(shown, explain::kParts[5].name))))
                << zoom << ": " << tip.toStdString();
            EXPECT_TRUE(tip.contains(toQString(texts::lookUp(shown, explain::kParts[5].role)).toHtmlEscaped()))
                << zoom;
            // Outside the schematic nothing is named.
            EXPECT_EQ(toolTipAt(QPoint(2, 2) * zoom), QString()) << zoom;
        }
        window.setZoom(1);
        clickAt(centreOf(ElementId::Panel7));  // STOP, for the next language
    }
}

TEST_F(ExplanationTest, CatchesUpWhenShownAndChangesOnlyWhenTheExplanationDoes) {
    // A hidden strip is not kept up to date on the ticks; shown, it tells the present.
    startAndTick(20);
    window.setExplanationShown(true);
    // A tick that leaves the explanation as it was does not set it again.
    EXPECT_FALSE(strip().setStrip(explain::stripOf(form)));
    EXPECT_EQ(strip().lead(), QString());
    EXPECT_EQ(strip().body(), toQString(explain::explain(form).now.czech));
    clickAt(centreOf(ElementId::Panel4));  // the shaper: another mode, the animation stopped
    EXPECT_EQ(strip().lead(), toQString(explain::explain(form).event.czech));
    EXPECT_EQ(strip().body(), toQString(explain::explain(form).mode.czech));
}

// Every strip a lesson through all the modes shows: pulses at every input
// while stopped, powering up and steady, mode switches while running and
// stopped, and the input signals' crossings.
std::vector<explain::Strip> stripsOfALesson() {
    std::vector<explain::Strip> strips;
    TForm1 f;
    const auto note = [&] {
        const explain::Strip s = explain::stripOf(f);
        if (std::find(strips.begin(), strips.end(), s) == strips.end()) strips.push_back(s);
    };
    const auto click = [&](ElementId id) {
        f.click(id);
        note();
    };
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            f.timerTick();
            note();
        }
    };
    using enum ElementId;
    note();
    for (ElementId mode : {Panel2, Panel3, Panel6, Panel8, Panel4, Panel5, Panel2}) {
        for (ElementId id : {mode, mode, Button3, Button5, Panel7}) click(id);
        ticks(5);
        for (ElementId id : {Button3, Button5}) click(id);
        ticks(10);
        for (ElementId id : {Button3, Button3, Button5, Button5, Button3, mode}) {
            click(id);
            ticks(explain::kNewsTicks + 1);
        }
        ticks(130);
        click(Panel7);
        click(Panel7);  // started again, so that the next mode switch stops it
        ticks(3);
    }
    return strips;
}

TEST_F(ExplanationTest, EveryStripFitsItsThreeLinesInEveryLanguage) {
    const std::vector<explain::Strip> strips = stripsOfALesson();
    ASSERT_GT(strips.size(), 40u);
    for (const texts::Language& l : texts::languages()) {
        texts::setLanguage(l);
        for (const explain::Strip& s : strips)
            for (int zoom : {1, 2}) {
                const int lines = ExplanationStrip::linesOf(s, zoom);
                EXPECT_LE(lines, ExplanationStrip::kLines) << l.code << " zoom " << zoom << ": " << s.lead.key << " + "
                                                           << s.body.key << " takes " << lines << " lines";
            }
    }
}

TEST_F(ExplanationTest, IsWrittenInLiberationSans) {
    for (bool bold : {false, true}) EXPECT_EQ(QFontInfo(ExplanationStrip::textFont(1, bold)).family(), "Liberation Sans");
}

TEST(ScenarioExplain, PrintsTheExplanationAndPutsTheStripIntoLaterShots) {
    e2e::ScenarioRun run;
    e2e::runScenario(run, "click Panel7\ntick 20\nexplain\nshot @off.png\nexplain on\nshot @on.png 2\nexplain off\n"
                          "shot @again.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    TForm1 form;
    form.click(ElementId::Panel7);
    for (int i = 0; i < 20; ++i) form.timerTick();
    EXPECT_EQ(run.output, explain::toJson(explain::explain(form), texts::czech()) + "\n");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(run.output)).object()["now"].toObject()["key"],
              "t1-conducts");
    EXPECT_EQ(run.shot("off.png").size(), QSize(633, 377));
    EXPECT_EQ(run.shot("on.png").size(), QSize(633, 377) * 2 + QSize(0, ExplanationStrip::sizeAt(2).height()));
    EXPECT_EQ(run.shot("again.png"), run.shot("off.png"));
}

}  // namespace
}  // namespace kovarex::test
