// "Pokus" and the scope for a pupil without a mouse or without sight: Tab
// leads through the trigger buttons, every control of the panel and the scope
// in reading order and round again, Shift+Tab back; the scope shows where the
// focus is; the window's accessible tree names every control, and the scope
// describes itself in words that follow its cursors.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include "classroom_window.h"
#include "desktop/window/experiment_panel.h"
#include "desktop/window/scope_widget.h"
#include "session/session.h"

namespace kovarex::test {
namespace {

using PanelsAccessTest = ClassroomWindow;

// The accessible objects under `node` with a name, as role and name.
void named(QAccessibleInterface* node, std::vector<std::pair<QAccessible::Role, QString>>& out, int depth = 0) {
    if (node == nullptr || depth > 8) return;
    if (!node->text(QAccessible::Name).isEmpty()) out.emplace_back(node->role(), node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) named(node->child(i), out, depth + 1);
}

TEST_F(PanelsAccessTest, TabLeadsThroughThePanelAndTheScopeInReadingOrderAndBack) {
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    key(Qt::Key_E);
    key(Qt::Key_O);
    QCoreApplication::processEvents();
    ExperimentPanel& panel = *window.experimentPanel();
    ScopeWidget& scope = *window.scopeView();
    ASSERT_TRUE(panel.isVisible());
    ASSERT_TRUE(scope.isVisible());
    // Reading order: the trigger buttons the mode shows, the panel's boxes
    // top to bottom, its buttons and the fault's choice, then the scope below it all.
    std::vector<QWidget*> order;
    for (ElementId id : {ElementId::Button3, ElementId::Button5})
        if (QWidget* w = window.widgetFor(id); w != nullptr && w->isVisible()) order.push_back(w);
    // The rows of the scope's input stand only in the modes they feed.
    for (size_t i = 0; i < session::kExperimentControls.size(); ++i)
        if (QWidget* box = panel.spinBox(static_cast<int>(i)); box->isVisible()) order.push_back(box);
    order.push_back(panel.defaultsButton());
    // Below the values, the fault to find and the question what a measurement shows.
    for (QWidget* w : {static_cast<QWidget*>(panel.faultBox()), static_cast<QWidget*>(panel.measureButton())})
        if (w->isVisible()) order.push_back(w);
    order.push_back(&scope);
    ASSERT_GE(order.size(), 6u);
    order.front()->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached{QApplication::focusWidget()};
    for (size_t i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(reached, expected) << "forwards, and round to the first";
    // Backwards from the first: round to the scope, then up again.
    for (size_t i = order.size(); i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "backwards, at " << i;
    }

    // The focus shows on the scope, and only while it has it; the arrows
    // then move cursor A as anywhere in the window.
    scope.setFocus(Qt::TabFocusReason);
    const QImage focused = scope.grab().toImage();
    const double a = window.session().scope().cursorPart(0);
    QTest::keyClick(&scope, Qt::Key_Right);
    EXPECT_GT(window.session().scope().cursorPart(0), a);
    order.front()->setFocus(Qt::TabFocusReason);
    const QImage unfocused = scope.grab().toImage();
    EXPECT_NE(focused.pixel(1, scope.height() / 2), unfocused.pixel(1, scope.height() / 2));
    EXPECT_EQ(unfocused.pixel(1, scope.height() / 2), QColor(Qt::white).rgb()) << "no frame without the focus";
    // A click on the scope moves a cursor and leaves the focus where it was.
    QTest::mouseClick(&scope, Qt::LeftButton, {}, QPoint(300, scope.height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), order.front());
}

TEST_F(PanelsAccessTest, TheTreeNamesThePanelsControlsAndTheScopeSaysItsCursors) {
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel4));
    key(Qt::Key_E);
    key(Qt::Key_O);
    QCoreApplication::processEvents();
    std::vector<std::pair<QAccessible::Role, QString>> tree;
    named(QAccessible::queryAccessibleInterface(&window), tree);
    const auto has = [&](QAccessible::Role role, const QString& name) {
        return std::ranges::find(tree, std::pair{role, name}) != tree.end();
    };
    ExperimentPanel& panel = *window.experimentPanel();
    for (size_t i = 0; i < session::kExperimentControls.size(); ++i) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(panel.spinBox(static_cast<int>(i)));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_TRUE(has(box->role(), box->text(QAccessible::Name))) << box->text(QAccessible::Name).toStdString();
    }
    EXPECT_TRUE(has(QAccessible::Button, "Výchozí hodnoty"));
    QAccessibleInterface* scope = QAccessible::queryAccessibleInterface(window.scopeView());
    EXPECT_TRUE(has(scope->role(), "Osciloskop"));
    const QString words = scope->text(QAccessible::Description);
    EXPECT_TRUE(words.contains("Kanál 1, vstup: Ug plnou čarou.")) << words.toStdString();
    EXPECT_TRUE(words.contains("Kurzory: A 3,60 s")) << words.toStdString();
    key(Qt::Key_Right);
    const QString moved = scope->text(QAccessible::Description);
    EXPECT_FALSE(moved.contains("Kurzory: A 3,60 s")) << moved.toStdString();
    EXPECT_TRUE(moved.contains("Kurzory: A ")) << moved.toStdString();
}

}  // namespace
}  // namespace kovarex::test
