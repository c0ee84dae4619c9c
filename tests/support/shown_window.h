#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "form1.h"
#include "desktop/window/main_window.h"

namespace kovarex::test {

// A TForm1 that records the click and timer handlers the shell makes it run.
class RecordingForm : public TForm1 {
public:
    std::vector<Handler> handled;

protected:
    void dispatch(Handler h) override {
        if (h != Handler::PaintBox1Paint && h != Handler::PaintBox2Paint) handled.push_back(h);
        TForm1::dispatch(h);
    }
};

// The child widgets that lie over parts of the scene panel.
inline constexpr ElementId kWidgetsOverTheScene[]{ElementId::Panel1, ElementId::Button3, ElementId::Button5};

// Whether a scene pixel is covered by one of the window's child widgets.
inline bool underAWidget(const Form& form, int x, int y) {
    for (ElementId id : kWidgetsOverTheScene)
        if (form.showing(id) && form.windowRect(id).contains(x, y)) return true;
    return false;
}

// The real window, shown and active on the offscreen platform.
class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A left click delivered to the window at a point of its client area, so that
    // whatever lies on top there receives it.
    void clickAt(QPoint at) { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at); }

    QPoint centreOf(ElementId id) const { return toCentre(form.windowRect(id)); }
    static QPoint toCentre(const Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    RecordingForm form;
    MainWindow window{form};
};

}  // namespace kovarex::test
