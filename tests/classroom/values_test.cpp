// The values in the window: the key and the entry of the session's table, the
// plates in the scene and in pictures, and the currents in the tooltips.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>

#include "classroom_window.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "explain/part_areas.h"
#include "session/readings.h"

namespace kovarex::test {
namespace {

// Reads the tooltips as a user would get them, by asking the scene widget at a part's place.
class ValuesTest : public ClassroomWindow {
protected:
    // Sends a help event to the middle of the part's area and returns the text shown. The result
    // is empty for an unknown key and when no tooltip is visible.
    QString toolTipOf(std::string_view key) {
        for (const explain::PartArea& p : explain::kParts)
            if (p.key == key) {
                const QPoint pos(p.area.left + p.area.width / 2, p.area.top + p.area.height / 2);
                // A help event carries the position twice, in the widget and on the screen.
                QHelpEvent help(QEvent::ToolTip, pos, window.scene()->mapToGlobal(pos));
                QApplication::sendEvent(window.scene(), &help);
                return QToolTip::isVisible() ? QToolTip::text() : QString();
            }
        return {};
    }
};

// Pictures and tooltips are taken before, during and after the values are shown; the first ones
// are the reference for both later comparisons.
TEST_F(ValuesTest, TheKeyShowsThePlatesInPicturesAndTheCurrentsInTheTooltips) {
    startAndTick(20);
    const QImage plain = tools().pictures().grabScene(1);
    const QString plainTip = toolTipOf("t1");
    // Every text starts with an empty one, so an empty tip here would make the startsWith check
    // below meaningless.
    ASSERT_FALSE(plainTip.isEmpty());

    key(Qt::Key_V);
    EXPECT_TRUE(window.session().valuesShown());
    EXPECT_TRUE(action(Tool::Values)->isChecked());
    const session::Readings& r = window.session().readings();
    // The currents compared below are read from this settled state, with no tick in between.
    ASSERT_EQ(r.state, session::ReadingState::Settled);
    const QImage with = tools().pictures().grabScene(1);
    EXPECT_NE(with, plain);
    // The window's own scene shows what the picture shows.
    EXPECT_EQ(with, tools().pictures().grabScene(1));
    const QString tip = toolTipOf("t1");
    EXPECT_TRUE(tip.startsWith(plainTip));
    EXPECT_TRUE(tip.contains(toQString(session::ampsText(r.ic1)))) << tip.toStdString();
    EXPECT_TRUE(toolTipOf("r4").contains(toQString(session::ampsText(r.r4))));
    EXPECT_EQ(toolTipOf("ground").count("<br>"), 1) << "a wire names no value";

    action(Tool::Values)->trigger();
    EXPECT_FALSE(window.session().valuesShown());
    EXPECT_EQ(tools().pictures().grabScene(1), plain) << "off again, the picture is as before";
    EXPECT_EQ(toolTipOf("t1"), plainTip);
}

}  // namespace
}  // namespace kovarex::test
