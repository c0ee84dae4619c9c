// The panel "Pokus" in the window: built from the session's table, it sets the
// model's values, says the verdict and grows the window by its height.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

#include "classroom_window.h"
#include "desktop/window/experiment_panel.h"
#include "session/fault_finding.h"
#include "session/fault_lesson.h"
#include "session/session.h"
#include "desktop/window/language.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

using ExperimentPanelTest = ClassroomWindow;

// Turns a parameter's name into its index in kExperimentControls, the index panel.spinBox() takes,
// so the tests find a control by name and don't depend on the table's order. A name that isn't in
// the table gives -1.
int controlOf(std::string_view parameter) {
    for (size_t i = 0; i < session::kExperimentControls.size(); ++i)
        if (session::kExperimentControls[i].parameter == parameter) return static_cast<int>(i);
    return -1;
}

// One pass through the panel: open it, spoil the circuit with a large Rb, restore the defaults,
// close it. Later steps build on earlier ones, since the height, the model and the verdict carry
// over.
TEST_F(ExperimentPanelTest, EChoosesItAndItsControlsSetTheModelAndSayTheVerdict) {
    ExperimentPanel& panel = *window.experimentPanel();
    EXPECT_TRUE(panel.isHidden());
    // Pending layout work is finished first, so that the height taken here is the settled one and
    // both later comparisons measure the panel alone.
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
    // The circuit is started and advanced by hand, so exactly 20 ticks have passed when Rb
    // changes, however slow the machine is.
    startAndTick(20);
    // 100 is the spin box's maximum, so the value is taken unclamped. The box counts in kΩ and the
    // session in ohms, which is why 100 here is expected as 100e3 below.
    rb->setValue(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.session().circuitParameters().rb, 100e3);
    EXPECT_EQ(panel.verdictLabel()->text(), "Obvod si stav nepamatuje: oba kolektory mají 5,94 V.");
    EXPECT_FALSE(window.form()[ElementId::Image17].visible()) << "nothing lit where nothing is remembered";
    // A picture is saved only when the environment variable names a directory; an ordinary run
    // writes nothing, and no check depends on it.
    if (const char* dir = std::getenv("KOVAREX_EXPERIMENT_SHOT")) window.grab().save(QString(dir) + "/experiment-panel.png");

    panel.defaultsButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(rb->value(), 10);
    EXPECT_TRUE(panel.verdictLabel()->text().startsWith("Obvod si stav pamatuje"));
    // Going back to the defaults leaves the form's Model empty, not filled with values that happen
    // to equal the defaults.
    EXPECT_FALSE(window.form().Model.has_value());

    // Choosing the tool that is already open closes it, and the window must give back exactly the
    // height it gained.
    window.choose(session::Tool::Experiment);
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.isHidden());
    EXPECT_EQ(window.height(), before);
}

// Every text a widget of the window shows or tells a screen reader.
std::vector<QString> widgetTexts(const QWidget& top) {
    std::vector<QString> texts{top.windowTitle()};
    // findChildren goes down through all levels and also returns hidden widgets, so a text left in
    // a widget that is merely out of sight is still collected.
    for (const QWidget* w : top.findChildren<QWidget*>()) {
        texts.push_back(w->toolTip());
        texts.push_back(w->accessibleName());
        texts.push_back(w->accessibleDescription());
        // qobject_cast gives null for a widget of another class, so each kind adds just the texts
        // it has.
        if (const auto* label = qobject_cast<const QLabel*>(w)) texts.push_back(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts.push_back(button->text());
        // Every entry of a combo box counts, not only the current one, because opening the list
        // would show them all.
        if (const auto* box = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) texts.push_back(box->itemText(i));
    }
    return texts;
}

// The same fault is set twice: first chosen openly, where the measurement must end with its name,
// then set as hidden, where no collected text may contain it. The open half proves that the name
// does reach a widget, so the search in the second half looks for a text that can really occur.
TEST_F(ExperimentPanelTest, AFaultIsChosenInThePanelAndAHiddenOneNamedByNoWidget) {
    ExperimentPanel& panel = *window.experimentPanel();
    window.choose(session::Tool::Experiment);
    startAndTick(20);
    const circuit::Fault fault{circuit::FaultKind::CollectorEmitterShort, "Q2"};
    const auto choices = session::faultChoices(circuit::Mode::PositivePulses);
    // The fault's position among the choices serves as its index in the box, which holds only
    // while the box lists them in the same order. The count is asserted before the index is used,
    // and the session's fault checked afterwards shows that the right entry was hit.
    const int index = static_cast<int>(std::find(choices.begin(), choices.end(), fault) - choices.begin());
    ASSERT_EQ(panel.faultBox()->count(), static_cast<int>(choices.size()));
    EXPECT_EQ(panel.faultBox()->currentText(), "bez závady");
    panel.faultBox()->setCurrentIndex(index);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.session().fault(), fault);
    EXPECT_FALSE(window.form()[ElementId::Image22].visible()) << "the wire conducts, not T2";
    EXPECT_TRUE(window.form()[ElementId::Image73].visible()) << "T2's collector at 0 V";
    EXPECT_TRUE(panel.measurementLabel()->isHidden());
    panel.measureButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.measurementLabel()->isVisible());
    EXPECT_TRUE(panel.measurementLabel()->text().endsWith(QString::fromStdString("Závada: " + session::faultName(fault) + ".")))
        << panel.measurementLabel()->text().toStdString();
    if (const char* dir = std::getenv("KOVAREX_FAULT_SHOT")) window.grab().save(QString(dir) + "/fault-shown.png");

    // From here the fault is the same but hidden. The label still holds the sentence with the name
    // from the first measurement, so measuring again also shows that the new text replaces it.
    window.setFault(fault, true);
    panel.measureButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.faultBox()->isHidden());
    EXPECT_EQ(panel.faultLabel()->text(), "Závada je skrytá: najdi ji měřením.");
    EXPECT_TRUE(panel.measurementLabel()->text().startsWith("Voltmetr na kolektoru T1"));
    const QString name = QString::fromStdString(session::faultName(fault));
    for (const QString& text : widgetTexts(window)) {
        EXPECT_FALSE(text.contains(name)) << text.toStdString();
        EXPECT_FALSE(text.contains("ce-short")) << text.toStdString();
    }
    if (const char* dir = std::getenv("KOVAREX_FAULT_SHOT")) window.grab().save(QString(dir) + "/fault-hidden.png");
}

// The scope's input as rows of the panel: the sine's in the shaper, the
// square's in the divider, none in the other modes; a row sets the value the
// scope draws from, written with the language's separator; the window grows
// and shrinks with the rows.
TEST_F(ExperimentPanelTest, TheScopesInputRowsShowInTheModeTheyFeed) {
    ExperimentPanel& panel = *window.experimentPanel();
    window.choose(session::Tool::Experiment);
    QCoreApplication::processEvents();
    // Lists the parameters of the rows not hidden, in the table's order and parted by spaces, so
    // one string comparison checks both which rows show and which don't. isHidden() asks about the
    // row's own state, whatever its parents' is.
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
    // The comparison is with the whole list, so the sine's five rows must have gone as well as fd
    // appeared.
    clickAt(centreOf(ElementId::Panel5));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(), model + " fd");

    // Back to the shaper, whose rows include Um, with the scope open so that its traces can be
    // read.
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
    // The trace is made of samples, and none need fall exactly on the sine's crest, so its highest
    // value is compared with a tolerance of 0.01 V.
    EXPECT_NEAR(*std::max_element(window.session().scope().traces().traces.front().volts.begin(),
                                  window.session().scope().traces().traces.front().volts.end()),
                2.5, 0.01);
    if (const char* dir = std::getenv("KOVAREX_EXPERIMENT_SHOT")) window.grab().save(QString(dir) + "/experiment-panel-shaper.png");
    showLanguage(*texts::languageFromCode("en"));
    EXPECT_EQ(panel.spinBox(controlOf("f"))->text(), "0.159 Hz");
    // Czech is put back because the tests compare with Czech texts.
    showLanguage(texts::czech());
}

}  // namespace
}  // namespace kovarex::test
