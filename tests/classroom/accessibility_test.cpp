#include <gtest/gtest.h>

#include <QAccessible>
#include <vector>

#include "classroom_window.h"
#include "desktop/window/accessibility.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "session/session.h"

namespace kovarex::test {
namespace {

using AccessibilityTest = ClassroomWindow;

QAccessibleInterface* accessible(const MainWindow& window, ElementId id) {
    return QAccessible::queryAccessibleInterface(window.widgetFor(id));
}

TEST_F(AccessibilityTest, EveryPanelTheLabelAndTheButtonsHaveANameAndARole) {
    using enum ElementId;
    struct Case {
        ElementId id;
        QAccessible::Role role;
        const char* name;
    };
    for (const Case& c : {
             Case{Panel1, QAccessible::Grouping, "Ovládání"},
             Case{Panel7, QAccessible::Button, "START"},
             Case{Label1, QAccessible::StaticText, nullptr},
             Case{Panel2, QAccessible::Button, nullptr},
             Case{Panel3, QAccessible::Button, nullptr},
             Case{Panel6, QAccessible::Button, nullptr},
             Case{Panel8, QAccessible::Button, nullptr},
             Case{Panel4, QAccessible::Button, nullptr},
             Case{Panel5, QAccessible::Button, nullptr},
             Case{Button3, QAccessible::Button, nullptr},
             Case{Button5, QAccessible::Button, nullptr},
             Case{Panel9, QAccessible::Graphic, "Schéma klopného obvodu"},
         }) {
        QAccessibleInterface* a = accessible(window, c.id);
        ASSERT_NE(a, nullptr) << form[c.id].name();
        EXPECT_EQ(a->role(), c.role) << form[c.id].name();
        const QString name = c.name != nullptr ? QString::fromUtf8(c.name) : toQString(definitionOf(c.id).caption);
        EXPECT_EQ(a->text(QAccessible::Name), name) << form[c.id].name();
    }
}

TEST_F(AccessibilityTest, TheActiveSelectorReportsItselfPressed) {
    window.setManualClock(true);
    auto pressed = [&](ElementId id) {
        const QAccessible::State s = accessible(window, id)->state();
        EXPECT_TRUE(s.checkable) << form[id].name();
        EXPECT_EQ(s.checked, s.pressed) << form[id].name();
        return s.pressed;
    };
    EXPECT_TRUE(pressed(ElementId::Panel2));
    EXPECT_FALSE(pressed(ElementId::Panel5));
    EXPECT_FALSE(pressed(ElementId::Panel7));

    clickAt(centreOf(ElementId::Panel5));
    clickAt(centreOf(ElementId::Panel7));
    EXPECT_FALSE(pressed(ElementId::Panel2));
    EXPECT_TRUE(pressed(ElementId::Panel5));
    EXPECT_TRUE(pressed(ElementId::Panel7));
    EXPECT_EQ(accessible(window, ElementId::Panel7)->text(QAccessible::Name), QStringLiteral("STOP"));
}

TEST_F(AccessibilityTest, PressingAPanelThroughItsActionClicksIt) {
    window.setManualClock(true);
    QAccessibleActionInterface* actions = accessible(window, ElementId::Panel3)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel3Click});
}

TEST_F(AccessibilityTest, TheSceneSaysWhichTransistorConductsAndWhichModeRuns) {
    QAccessibleInterface* scene = accessible(window, ElementId::Panel9);
    EXPECT_EQ(scene->text(QAccessible::Description), QStringLiteral("Režim: kladný impuls. Obvod je vypnutý."));

    startAndTick(1);
    EXPECT_EQ(scene->text(QAccessible::Description),
              QStringLiteral("Režim: kladný impuls. Obvod se zapíná, zatím nevede žádný tranzistor."));
    for (int i = 0; i < 20; ++i) window.tick();
    EXPECT_EQ(scene->text(QAccessible::Description),
              QStringLiteral("Režim: kladný impuls. Vede tranzistor T1, tranzistor T2 je zavřený."));
    clickAt(centreOf(ElementId::Button3));
    window.tick();
    EXPECT_EQ(scene->text(QAccessible::Description),
              QStringLiteral("Režim: kladný impuls. Vede tranzistor T2, tranzistor T1 je zavřený."));
    clickAt(centreOf(ElementId::Panel4));
    EXPECT_EQ(scene->text(QAccessible::Description), QStringLiteral("Režim: tvarovač. Obvod je vypnutý."));
}

// Assistive technology hears of a description only when it changed: the
// offscreen platform has no accessibility bridge to listen on, so the changes
// are read where the session names them and where the window makes them.
TEST(SceneDescription, IsToldOnlyWhenItChanges) {
    using session::Topic;
    TForm1 form;
    session::Session s(form);
    QWidget scene;
    EXPECT_TRUE(describeScene(scene, toQString(s.sceneDescription())));
    EXPECT_FALSE(describeScene(scene, toQString(s.sceneDescription())));
    EXPECT_TRUE(s.click(ElementId::Panel7).has(Topic::Description));
    EXPECT_FALSE(s.tick().has(Topic::Description)) << "a tick of the transient changes nothing said";
    for (int i = 0; i < 20; ++i) s.tick();
    EXPECT_EQ(s.view().conducting, session::Conducting::T1);
    EXPECT_TRUE(s.click(ElementId::Panel4).has(Topic::Description));
    EXPECT_FALSE(s.click(ElementId::Panel4).has(Topic::Description)) << "the active mode clicked again";
    EXPECT_TRUE(describeScene(scene, toQString(s.sceneDescription())));
    EXPECT_EQ(scene.accessibleDescription(), QStringLiteral("Režim: tvarovač. Obvod je vypnutý."));
}

}  // namespace
}  // namespace kovarex::test
