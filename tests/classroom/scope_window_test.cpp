// The scope under the window's program: O shows it and the window grows by its
// height, as for the explanation; the mouse drags the nearer cursor, the arrow
// keys move them; hidden again, the window and its pictures are as before.
#include <gtest/gtest.h>

#include <QTest>

#include "classroom_window.h"
#include "desktop/window/scope_widget.h"
#include "scope/scope_view.h"

namespace kovarex::test {
namespace {

using ScopeWindowTest = ClassroomWindow;

TEST_F(ScopeWindowTest, OShowsItBelowTheProgramAndTheMouseAndKeysMoveTheCursors) {
    clickAt(centreOf(ElementId::Panel4));
    startAndTick(10);
    const QSize size = window.size();
    const QImage scene = tools().pictures().grabScene(1);

    key(Qt::Key_O);
    ASSERT_TRUE(window.session().scope().shown());
    EXPECT_TRUE(action(Tool::Scope)->isChecked());
    ScopeWidget& view = *window.scopeView();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(window.size(), size + QSize(0, scope::kHeight));
    EXPECT_EQ(view.geometry().bottom(), window.height() - 1) << "at the window's foot";

    const scope::Traces& traces = window.session().scope().traces();
    const int b = scope::columnX(traces, window.session().scope().cursors().b);
    const int a = scope::columnX(traces, window.session().scope().cursors().a);
    const int y = view.height() / 2;
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(b - 4, y));
    QTest::mouseMove(&view, QPoint(b + 30, y));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(b + 30, y));
    EXPECT_EQ(scope::columnX(traces, window.session().scope().cursors().b), b + 30);
    EXPECT_EQ(scope::columnX(traces, window.session().scope().cursors().a), a);
    key(Qt::Key_Right);
    EXPECT_EQ(scope::columnX(traces, window.session().scope().cursors().a), a + 1);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(scope::columnX(traces, window.session().scope().cursors().b), b + 29);
    EXPECT_EQ(tools().pictures().grabScene(1), scene) << "a picture of the program leaves the scope out";

    key(Qt::Key_O);
    EXPECT_FALSE(window.session().scope().shown());
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(window.size(), size);
}

}  // namespace
}  // namespace kovarex::test
