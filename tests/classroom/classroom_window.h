#pragma once

#include <QAction>
#include <QMenu>

#include "support/shown_window.h"
#include "desktop/classroom/classroom_menu.h"

namespace kovarex::test {

using Tool = ClassroomMenu::Tool;

// The shown window with its classroom tools at hand.
class ClassroomWindow : public ShownWindow {
protected:
    ClassroomMenu& tools() { return *classroom; }
    QAction* action(Tool t) { return tools().action(t); }

    // A right-click at a point of the client area, as a mouse would send it.
    void rightClickAt(QPoint at) {
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
    }

    // START, then `ticks` ticks, with the timer held by the manual clock.
    void startAndTick(int ticks) {
        window.setManualClock(true);
        clickAt(centreOf(ElementId::Panel7));
        for (int i = 0; i < ticks; ++i) window.tick();
    }

    ClassroomMenu* classroom = new ClassroomMenu(window);
};

}  // namespace kovarex::test
