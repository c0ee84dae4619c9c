// The panel "Pokus" in the window: built from the session's table, it sets the
// model's values, says the verdict and grows the window by its height.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "classroom_window.h"
#include "desktop/window/experiment_panel.h"
#include "session/session.h"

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

}  // namespace
}  // namespace kovarex::test
