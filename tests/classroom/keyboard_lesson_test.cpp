#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QMenu>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classroom_window.h"
#include "desktop/window/experiment_panel.h"
#include "dump/state_dump.h"
#include "session/tools.h"

namespace kovarex::test {
namespace {

using session::Tool;

// One step of a lesson: a control or an entry of the teacher's menu, and the
// ticks that run after it; or, with `raise`, the panel's first value one step
// up (Tool::Count stands for no tool).
struct Step {
    Tool tool;
    int ticks;
    bool raise = false;
};

// Every mode with START, both trigger buttons, holding and stepping, STOP;
// then the menu's entries that change what the window shows, those without a
// key of their own among them.
std::vector<Step> lesson() {
    std::vector<Step> steps;
    for (Tool mode : {Tool::ModePlus, Tool::ModeMinus, Tool::ModeSingle, Tool::ModeCommon, Tool::ModeShaper,
                      Tool::ModeDivider})
        for (const Step& s : {Step{mode, 0}, Step{Tool::StartStop, 7}, Step{Tool::UpperButton, 3},
                              Step{Tool::LowerButton, 1}, Step{Tool::Pause, 0}, Step{Tool::Step, 0},
                              Step{Tool::LowerButton, 0}, Step{Tool::Step, 0}, Step{Tool::Pause, 2},
                              Step{Tool::StartStop, 0}})
            steps.push_back(s);
    for (Tool entry : {Tool::Explanation, Tool::HighContrast, Tool::Sound, Tool::StartStop, Tool::Explanation,
                       Tool::HighContrast, Tool::Sound})
        steps.push_back({entry, 4});
    // The panels and views: the experiment with a value changed in it, the
    // scope, the values, the logic view, the slow switch, on the shaper running
    // and then on pulses; each off again.
    for (const Step& s : {Step{Tool::ModeShaper, 0}, Step{Tool::StartStop, 5}, Step{Tool::Experiment, 2},
                          Step{Tool::Count, 3, true}, Step{Tool::Scope, 2}, Step{Tool::Values, 2}, Step{Tool::Logic, 2},
                          Step{Tool::SlowSwitch, 0}, Step{Tool::ModePlus, 0}, Step{Tool::StartStop, 7},
                          Step{Tool::UpperButton, 12}, Step{Tool::Count, 2, true}, Step{Tool::SlowSwitch, 1},
                          Step{Tool::Logic, 1}, Step{Tool::Values, 1}, Step{Tool::Scope, 1}, Step{Tool::Experiment, 1}})
        steps.push_back(s);
    return steps;
}

// A window of its own with its menu, shown and active.
struct Shell {
    Shell() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setManualClock(true);
    }

    // What both ways of teaching must leave alike: the form's dump and the
    // entries' states.
    std::string state() const {
        std::string s = dump::dumpState(form, ElementId::None, {});
        const circuit::Parameters& p = window.session().circuitParameters();
        s += std::to_string(p.ucc) + ";" + std::to_string(window.session().scope().cursorPart(0)) + ";";
        for (const session::ToolState& t : window.session().tools())
            s += std::to_string(t.enabled) + std::to_string(t.checked) + std::string(t.text) + ";";
        return s;
    }

    // The entry's action and, if it lies in a submenu, that submenu's.
    std::pair<QAction*, QAction*> place(Tool tool) const {
        QAction* wanted = classroom->action(tool);
        for (QAction* a : classroom->menu()->actions()) {
            if (a == wanted) return {nullptr, a};
            if (a->menu() != nullptr && a->menu()->actions().contains(wanted)) return {a, wanted};
        }
        ADD_FAILURE() << "no entry for tool " << static_cast<int>(tool);
        return {nullptr, nullptr};
    }

    RecordingForm form;
    MainWindow window{form};
    ClassroomMenu* classroom = new ClassroomMenu(window);
};

QPoint centreOf(const Form& form, ElementId id) {
    const Rect r = form.windowRect(id);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// Down (and Right into a submenu) until the entry is the active one, then
// Return: how a keyboard reaches an entry that has no key.
void chooseByKeys(Shell& shell, Tool tool) {
    const auto [submenu, entry] = shell.place(tool);
    // The menu key: X11's platform turns it into a context menu event from the
    // keyboard, which the offscreen platform leaves to whoever sends the key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), shell.window.mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(&shell.window, &menuKey);
    QMenu* menu = shell.classroom->menu();
    ASSERT_TRUE(menu->isVisible());
    const auto arrowTo = [](QMenu* in, QAction* target) {
        for (int i = 0; i < in->actions().size() && in->activeAction() != target; ++i) QTest::keyClick(in, Qt::Key_Down);
        ASSERT_EQ(in->activeAction(), target);
    };
    if (submenu != nullptr) {
        arrowTo(menu, submenu);
        QTest::keyClick(menu, Qt::Key_Right);
        menu = submenu->menu();
        ASSERT_TRUE(menu->isVisible());
    }
    arrowTo(menu, entry);
    QTest::keyClick(menu, Qt::Key_Return);
    // A window manager gives the window back its activation when the menu
    // closes; the offscreen platform has none.
    shell.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.window));
}

// Tab (backwards, Shift+Tab) until `wanted` has the focus, as a pupil finds a control.
void tabTo(const std::function<bool(QWidget*)>& wanted, bool backwards = false) {
    for (int i = 0; i < 30 && !wanted(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    ASSERT_TRUE(wanted(QApplication::focusWidget()));
}

QDoubleSpinBox* firstValue(Shell& shell) { return shell.window.experimentPanel()->spinBox(0); }

// By keys: Tab to the panel's first box, Up, and Shift+Tab back out of the
// boxes, which take letters as text, to where the program's keys work again.
void raiseByKeys(Shell& shell) {
    QDoubleSpinBox* box = firstValue(shell);
    tabTo([box](QWidget* w) { return w == box; });
    QTest::keyClick(box, Qt::Key_Up);
    tabTo([](QWidget* w) { return qobject_cast<QAbstractSpinBox*>(w) == nullptr; }, true);
}

// By the mouse: a click on the box's up arrow.
void raiseByMouse(Shell& shell) {
    QDoubleSpinBox* box = firstValue(shell);
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, up.center());
}

void doByKeys(Shell& shell, Tool tool) {
    const std::string_view keys8 = session::toolDef(tool).keys;
    const QString keys = QString::fromUtf8(keys8.data(), static_cast<qsizetype>(keys8.size()));
    if (keys.isEmpty()) return chooseByKeys(shell, tool);
    const QKeySequence sequence(keys.section(QStringLiteral("; "), 0, 0));
    QTest::keySequence(shell.window.windowHandle(), sequence);
}

// The mouse: a control is clicked where it is, an entry chosen in the menu
// a right click opens, through its submenu.
void doByMouse(Shell& shell, Tool tool) {
    QWindow* handle = shell.window.windowHandle();
    if (const ElementId element = session::clickedElement(tool); element != ElementId::None) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, centreOf(shell.form, element));
        return;
    }
    const auto [submenu, entry] = shell.place(tool);
    QTest::mouseClick(handle, Qt::RightButton, {}, QPoint(300, 150));
    QMenu* menu = shell.classroom->menu();
    ASSERT_TRUE(menu->isVisible());
    if (submenu != nullptr) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu).center());
        menu = submenu->menu();
        // A press on a submenu's entry opens it on the menu's own short timer.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

std::vector<std::string> play(void (*act)(Shell&, Tool), void (*raise)(Shell&)) {
    Shell shell;
    std::vector<std::string> states{shell.state()};
    for (const Step& step : lesson()) {
        const double first = firstValue(shell)->value();
        if (step.raise) raise(shell);
        else act(shell, step.tool);
        if (step.raise) {
            EXPECT_GT(firstValue(shell)->value(), first) << "the value went up";
        }
        QCoreApplication::processEvents();
        for (int i = 0; i < step.ticks; ++i) shell.window.tick();
        EXPECT_FALSE(shell.classroom->menu()->isVisible());
        states.push_back(shell.state());
    }
    return states;
}

// A pupil without a mouse gets the lesson a pupil with one gets, step by step.
TEST(KeyboardLesson, KeysAloneGiveTheSameLessonAsTheMouse) {
    const std::vector<std::string> byKeys = play(doByKeys, raiseByKeys);
    const std::vector<std::string> byMouse = play(doByMouse, raiseByMouse);
    ASSERT_EQ(byKeys.size(), byMouse.size());
    const std::vector<Step> steps = lesson();
    for (size_t i = 0; i < byKeys.size(); ++i) {
        // The first difference says enough; the dumps are long.
        if (byKeys[i] == byMouse[i]) continue;
        ADD_FAILURE() << "after step " << i << " (tool " << static_cast<int>(steps[i - 1].tool) << ")\nkeys:  "
                      << byKeys[i] << "\nmouse: " << byMouse[i];
        break;
    }
    // The lesson did something: the modes, the run and the entries changed.
    EXPECT_NE(byKeys.front(), byKeys[byKeys.size() / 2]);
}

}  // namespace
}  // namespace kovarex::test
