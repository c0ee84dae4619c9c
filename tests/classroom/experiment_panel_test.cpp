// The panel "Pokus" in the window: built from the session's table, it sets the
// model's values, says the verdict and grows the window by its height.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "classroom_window.h"
#include "desktop/window/experiment_panel.h"
#include "session/session.h"
#include "desktop/window/language.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

using ExperimentPanelTest = ClassroomWindow;

int controlOf(std::string_view parameter) {
    for (size_t i = 0; i < session::kExperimentControls.size(); ++i)
        if (session::kExperimentControls[i].parameter == parameter) return static_cast<int>(i);
    return -1;
}

TEST_F(ExperimentPanelTest, EChoosesItAndItsControlsSetTheModelAndSayTheVerdict) {
    ExperimentPanel& panel = *window.experimentPanel();
    EXPECT_TRUE(panel.isHidden());
    QCoreApplication::processEvents();
    const int before = window.height();
    window.choose(session::Tool::Experiment);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(action(Tool::Experiment)->isChecked());
    EXPECT_EQ(action(Tool::Experiment)->shortcut(), QKeySequence("E"));
    EXPECT_GT(window.height(), before) << "the window grows by the panel";
    EXPECT_TRUE(panel.verdictLabel()->text().startsWith("Obvod si stav pamatuje")) << panel.verdictLabel()->text().toStdString();

    QDoubleSpinBox* rb = panel.spinBox(controlOf("Rb"));
    EXPECT_EQ(rb->suffix(), " kΩ");
    EXPECT_EQ(rb->minimum(), 1);
    EXPECT_EQ(rb->maximum(), 100);
    startAndTick(20);
    rb->setValue(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.session().circuitParameters().rb, 100e3);
    EXPECT_EQ(panel.verdictLabel()->text(), "Obvod si stav nepamatuje: oba kolektory mají 5,94 V.");
    EXPECT_FALSE(window.form()[ElementId::Image17].visible()) << "nothing lit where nothing is remembered";
    if (const char* dir = std::getenv("KOVAREX_EXPERIMENT_SHOT")) window.grab().save(QString(dir) + "/experiment-panel.png");

    panel.defaultsButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(rb->value(), 10);
    EXPECT_TRUE(panel.verdictLabel()->text().startsWith("Obvod si stav pamatuje"));
    EXPECT_FALSE(window.form().Model.has_value());

    window.choose(session::Tool::Experiment);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(window.height(), before);
}

// The scope's input as rows of the panel: the sine's in the shaper, the
// square's in the divider, none in the other modes; a row sets the value the
// scope draws from, written with the language's separator; the window grows
// and shrinks with the rows.
TEST_F(ExperimentPanelTest, TheScopesInputRowsShowInTheModeTheyFeed) {
    ExperimentPanel& panel = *window.experimentPanel();
    window.choose(session::Tool::Experiment);
    QCoreApplication::processEvents();
    const auto shownRows = [&] {
        std::string names;
        for (size_t i = 0; i < session::kExperimentControls.size(); ++i)
            if (!panel.spinBox(static_cast<int>(i))->isHidden())
                names.append(names.empty() ? "" : " ").append(session::kExperimentControls[i].parameter);
        return names;
    };
    const std::string model = "Ucc Rc Rb Rin Cin Rg \u03B2 k pulse";
    EXPECT_EQ(shownRows(), model);
    const int without = window.height();
    clickAt(centreOf(ElementId::Panel4));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(), model + " Um U0 f Un seed");
    EXPECT_GT(window.height(), without) << "the window grows by the rows";
    clickAt(centreOf(ElementId::Panel5));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(), model + " fd");

    clickAt(centreOf(ElementId::Panel4));
    window.choose(session::Tool::Scope);
    QCoreApplication::processEvents();
    QDoubleSpinBox* um = panel.spinBox(controlOf("Um"));
    EXPECT_EQ(um->suffix(), " V");
    EXPECT_EQ(um->maximum(), 15);
    EXPECT_EQ(panel.spinBox(controlOf("f"))->text(), "0,159 Hz");
    um->setValue(2.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.session().experiment().input().amplitude, 2.5);
    EXPECT_NEAR(*std::max_element(window.session().scope().traces().traces.front().volts.begin(),
                                  window.session().scope().traces().traces.front().volts.end()),
                2.5, 0.01);
    if (const char* dir = std::getenv("KOVAREX_EXPERIMENT_SHOT")) window.grab().save(QString(dir) + "/experiment-panel-shaper.png");
    showLanguage(*texts::languageFromCode("en"));
    EXPECT_EQ(panel.spinBox(controlOf("f"))->text(), "0.159 Hz");
    showLanguage(texts::czech());
}

}  // namespace
}  // namespace kovarex::test
