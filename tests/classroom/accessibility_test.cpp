/*
 * Checks what assistive technology can read from the window: names, roles, states and actions of
 * the controls, the parts of the drawn scene, and the line of announcements. The tests on
 * AccessibilityTest click and tick a window and read the result back through Qt's accessible
 * interfaces. Those on Announcements drive a session with no window and collect what its change
 * records say, which gives exact ticks. The expected texts are Czech and the language is shared by
 * the whole process, so a test that switches to English has to put Czech back before the next one
 * runs.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>
#include <vector>

#include "classroom_window.h"
#include "desktop/window/accessibility.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/scene_widget.h"
#include "explain/part_areas.h"
#include "session/session.h"
#include "texts/languages.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

using AccessibilityTest = ClassroomWindow;

// Qt keeps the interface it returns in its own cache, so callers must not delete it. It is null
// when there is nothing to describe; only the first test checks for that, the later ones use the
// result at once.
QAccessibleInterface* accessible(const MainWindow& window, ElementId id) {
    return QAccessible::queryAccessibleInterface(window.widgetFor(id));
}

TEST_F(AccessibilityTest, EveryPanelTheLabelAndTheButtonsHaveANameAndARole) {
    using enum ElementId;
    struct Case {
        ElementId id;
        QAccessible::Role role;
        // Null means that the expected name is the caption in the control's definition, so a
        // changed caption needs no change here.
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
    // Besides returning the pressed state, each call checks that the control is checkable and that
    // checked agrees with pressed, because a screen reader may read either of the two.
    auto pressed = [&](ElementId id) {
        const QAccessible::State s = accessible(window, id)->state();
        EXPECT_TRUE(s.checkable) << form[id].name();
        EXPECT_EQ(s.checked, s.pressed) << form[id].name();
        return s.pressed;
    };
    EXPECT_TRUE(pressed(ElementId::Panel2));
    EXPECT_FALSE(pressed(ElementId::Panel5));
    EXPECT_FALSE(pressed(ElementId::Panel7));

    // The mode selectors exclude each other, so choosing Panel5 must also release Panel2. Panel7
    // keeps its own state and changes its name to STOP while it is pressed.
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
    // The whole list is compared, so the action must lead to exactly one handled click: a second
    // one, or another handler before it, fails the test too.
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Panel3Click});
}

TEST_F(AccessibilityTest, TheSceneSaysWhichTransistorConductsAndWhichModeRuns) {
    QAccessibleInterface* scene = accessible(window, ElementId::Panel9);
    EXPECT_EQ(scene->text(QAccessible::Description), QStringLiteral("Režim: kladný impuls. Obvod je vypnutý."));

    // One tick is still inside the power-up, when neither transistor conducts. The 20 further
    // ticks below take the run to tick 21, by which time T1 has taken over.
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
    // Choosing another mode while the circuit runs also switches it off, so the description
    // changes both its mode and its state without a tick.
    clickAt(centreOf(ElementId::Panel4));
    EXPECT_EQ(scene->text(QAccessible::Description), QStringLiteral("Režim: tvarovač. Obvod je vypnutý."));
}

// The scene's accessible children: its parts that show, and last the line of
// announcements.
std::vector<QAccessibleInterface*> partsOf(QAccessibleInterface* scene) {
    std::vector<QAccessibleInterface*> parts;
    for (int i = 0; i < scene->childCount(); ++i) parts.push_back(scene->child(i));
    // An ASSERT needs a function that returns void, so this one records the failure and goes on;
    // the test below it keeps back() from being called on an empty list.
    EXPECT_FALSE(parts.empty());
    if (!parts.empty()) {
        EXPECT_EQ(parts.back()->role(), QAccessible::StaticText) << "the announcements come last";
        parts.pop_back();
    }
    return parts;
}

QStringList namesOf(const std::vector<QAccessibleInterface*>& parts) {
    QStringList names;
    for (QAccessibleInterface* p : parts) names << p->text(QAccessible::Name);
    return names;
}

// The order of the names is the order in which a screen reader walks the scene. The eleven parts
// of the schematic come first and are the same in both modes; what the mode adds follows them.
TEST_F(AccessibilityTest, TheScenesPartsAreItsChildrenInReadingOrderNamedAsTheirTooltipsInTwoLanguages) {
    window.setManualClock(true);
    QAccessibleInterface* scene = accessible(window, ElementId::Panel9);
    const QStringList schematic{"Napájení +Ucc", "Rezistor R1", "Rezistor R2", "Rezistor R3", "Rezistor R4",
                                "Voltmetr na kolektoru T1", "Tranzistor T1", "Tranzistor T2", "Voltmetr na výstupu",
                                "Výstup Uout", "Zem"};
    EXPECT_EQ(namesOf(partsOf(scene)), schematic + QStringList({"Vstup Ug1", "Vstup Ug2"}));

    // The shaper, running: its input, both plots and the stripes.
    clickAt(centreOf(ElementId::Panel4));
    // START has to come after the choice of mode, since choosing a mode leaves the circuit
    // switched off.
    clickAt(centreOf(ElementId::Panel7));
    window.tick();
    const std::vector<QAccessibleInterface*> parts = partsOf(scene);
    EXPECT_EQ(namesOf(parts),
              schematic + QStringList({"Vstup Ug", "Vstupní signál", "Výstupní signál", "Pruhy proudu"}));
    for (QAccessibleInterface* part : parts) {
        const QString name = part->text(QAccessible::Name);
        // The tree must agree in both directions: the part names the scene as its parent, and the
        // scene finds the part again at the index it gives for it.
        EXPECT_EQ(part->parent(), scene) << name.toStdString();
        EXPECT_EQ(scene->child(scene->indexOfChild(part)), part) << name.toStdString();
        // Accessible rectangles are in screen coordinates, so the centre is mapped into the widget
        // before it is compared with the widget's own rectangle.
        EXPECT_TRUE(window.scene()->rect().contains(window.scene()->mapFromGlobal(part->rect().center())))
            << name.toStdString();
        if (part->role() == QAccessible::Animation) continue;  // the stripes lie under every other part
        // Where the part lies, the scene finds it and the tooltip names it so.
        const QPoint centre = part->rect().center();
        EXPECT_EQ(scene->childAt(centre.x(), centre.y()), part) << name.toStdString();
        // The tooltip is rich text, so name and description are escaped before they are put into
        // the expected markup.
        EXPECT_EQ(window.scene()->toolTipAt(window.scene()->mapFromGlobal(centre)),
                  QStringLiteral("<b>%1</b><br>%2")
                      .arg(name.toHtmlEscaped(), part->text(QAccessible::Description).toHtmlEscaped()))
            << name.toStdString();
    }
    EXPECT_EQ(parts.front()->role(), QAccessible::Graphic);
    // After the eleven schematic parts at 0 to 10, index 11 is the input Ug and 12 the plot of the
    // input signal.
    EXPECT_EQ(parts[12]->role(), QAccessible::Chart);

    // At twice the size the areas are twice as large.
    const QSize r1 = parts[1]->rect().size();
    window.setZoom(2);
    // The parts are fetched again, and the size read before the zoom is the measure: a resistor 10
    // by 20 would now have to be 20 by 40.
    EXPECT_EQ(partsOf(scene)[1]->rect().size(), r1 * 2);

    texts::setLanguage(*texts::languageFromCode("en"));
    const QStringList english = namesOf(partsOf(scene));
    // Czech is restored before the first ASSERT, which would otherwise leave the test early with
    // English still set. The names are already copied, so the checks can follow.
    texts::setLanguage(texts::czech());
    ASSERT_EQ(english.size(), parts.size());
    EXPECT_EQ(english[1], QStringLiteral("Resistor R1"));
    EXPECT_EQ(english[10], QStringLiteral("Ground"));
    EXPECT_EQ(english.back(), QStringLiteral("Current stripes"));
}

// Qt 6.4 sends accessibility events only while a platform bridge is active,
// which the offscreen platform never is (an update handler hears nothing
// there); what the window announces is read where a bridge reads it, the
// scene's line of announcements, after every event.
TEST_F(AccessibilityTest, ClicksAreAnnouncedInOrderAtMostOnceASecondAsTheSessionSaysThem) {
    window.setManualClock(true);
    QAccessibleInterface* scene = accessible(window, ElementId::Panel9);
    const auto line = [&] { return scene->child(scene->childCount() - 1)->text(QAccessible::Name); };
    EXPECT_EQ(line(), QString()) << "nothing is said before anything happens";
    std::vector<std::pair<QString, int>> heard;  // what, at which tick of ours
    int tick = 0;
    const auto listen = [&] {
        // Only a change of the line is noted, with the tick at which it was first seen. Before
        // anything is heard the line is compared with an empty string.
        if (line() != (heard.empty() ? QString() : heard.back().first)) heard.emplace_back(line(), tick);
    };
    clickAt(centreOf(ElementId::Panel7));
    listen();
    // Ug2 a second after T1 took over, Ug1 within the second after it.
    while (tick < 50) {
        ++tick;
        window.tick();
        // The clicks come after their tick, so listen() in the same pass can hear the first at 32.
        // The second, at 34, falls inside the gap and has to be heard later; running on to 50
        // leaves time for it.
        if (tick == 32 || tick == 34) clickAt(centreOf(tick == 32 ? ElementId::Button3 : ElementId::Button5));
        listen();
    }

    ASSERT_EQ(heard.size(), 4u);
    EXPECT_TRUE(heard[0].first.startsWith(QStringLiteral("START zapnul napájení"))) << heard[0].first.toStdString();
    EXPECT_TRUE(heard[1].first.contains(QStringLiteral("Vede tranzistor T1"))) << heard[1].first.toStdString();
    EXPECT_TRUE(heard[2].first.startsWith(QStringLiteral("Kladný impuls na vstupu Ug2 otevřel T2")))
        << heard[2].first.toStdString();
    EXPECT_TRUE(heard[3].first.startsWith(QStringLiteral("Kladný impuls na vstupu Ug1 otevřel T1")))
        << heard[3].first.toStdString();
    // The gap is a lower limit: an announcement may come later than that after the one before,
    // never sooner.
    for (size_t i = 1; i < heard.size(); ++i)
        EXPECT_GE(heard[i].second - heard[i - 1].second, session::kAnnouncementGapTicks) << i;
    // The window tells what the session decided, word for word.
    ASSERT_TRUE(window.session().announcement().has_value());
    EXPECT_EQ(heard.back().first, toQString(window.session().announcement()->text));
}

// What the session says, at which of its ticks, over a run of events.
struct Said {
    std::string text;
    int tick;
};

class Announcements : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT ends the test early, so the tests that follow find Czech
    // again.
    ~Announcements() override { texts::setLanguage(texts::czech()); }

    // Every record a test gets from the session has to go through here, or its announcement is
    // missing from the list. It also checks that the topic flag and the announcement itself are
    // present together or absent together.
    void note(const session::ChangeRecord& r) {
        EXPECT_EQ(r.has(session::Topic::Announcement), r.announcement.has_value());
        if (r.announcement) said.push_back({r.announcement->text, r.announcement->tick});
    }
    void click(ElementId id) { note(s.click(id)); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) note(s.tick());
    }
    // The ticks until the power-up is over and T1 conducts.
    void startAndSettle() {
        // A failed ASSERT in here ends only this helper; the test that called it goes on.
        click(ElementId::Panel7);
        ticks(20);
        ASSERT_EQ(s.view().conducting, session::Conducting::T1);
    }
    // Compares neighbours only, which is enough for a list in order of time. With fewer than two
    // entries there is no gap to break and the result is true.
    bool gapsHold() const {
        for (size_t i = 1; i < said.size(); ++i)
            if (said[i].tick - said[i - 1].tick < session::kAnnouncementGapTicks) return false;
        return true;
    }

    // The session is constructed from the form, so the form must be declared first: members are
    // built in this order and destroyed in reverse.
    TForm1 form;
    session::Session s{form};
    std::vector<Said> said;
};

TEST_F(Announcements, StartSaysAtOnceWhatItDidAndTheStateThenEachChangeOfState) {
    click(ElementId::Panel7);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, "START zapnul napájení: obvod se rozbíhá vždy znovu od začátku. "
                            "Režim: kladný impuls. Obvod se zapíná, zatím nevede žádný tranzistor.");
    ticks(20);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1].text, "Režim: kladný impuls. Vede tranzistor T1, tranzistor T2 je zavřený.");
    ticks(50);
    EXPECT_EQ(said.size(), 2u) << "a steady state is told once";
}

TEST_F(Announcements, ClicksWithinTheSecondWaitForItAndAreSaidInOrderTheLatestOfThem) {
    startAndSettle();
    // Lets the gap after the last announcement run out, so that the next click is told at once and
    // not held back.
    ticks(session::kAnnouncementGapTicks);
    const size_t before = said.size();
    click(ElementId::Button3);  // Ug2: T2 takes over
    ASSERT_EQ(said.size(), before + 1);
    EXPECT_EQ(said.back().text.rfind("Kladný impuls na vstupu Ug2 otevřel T2: obvod se překlopil, teď vede T2.", 0), 0u)
        << said.back().text;
    // Within the second: Ug2 again, then Ug1. Only Ug1's outcome and the state
    // the circuit is in by then are told, once the second is over.
    ticks(2);
    click(ElementId::Button3);
    click(ElementId::Button5);
    EXPECT_EQ(said.size(), before + 1);
    // If Ug2 was told at tick t, the two later clicks came at t + 2 and this runs on to t + 2 plus
    // the gap. The waiting announcement must come at exactly t plus the gap, and the two ticks
    // left over must add nothing.
    ticks(session::kAnnouncementGapTicks);
    ASSERT_EQ(said.size(), before + 2);
    EXPECT_EQ(said.back().tick - said[before].tick, session::kAnnouncementGapTicks);
    EXPECT_EQ(said.back().text.rfind("Kladný impuls na vstupu Ug1 otevřel T1", 0), 0u) << said.back().text;
    EXPECT_NE(said.back().text.find("Vede tranzistor T1"), std::string::npos) << said.back().text;
    EXPECT_TRUE(gapsHold());
}

TEST_F(Announcements, WhileNoTickComesEachClickIsSaidAtOnceAndAHeldClickAtItsStep) {
    // No tick passes between these two clicks, so a gap counted in ticks would hold the second one
    // back forever.
    click(ElementId::Panel4);
    click(ElementId::Panel5);
    ASSERT_EQ(said.size(), 2u) << "stopped, every mode chosen is told as it is chosen";
    EXPECT_NE(said[1].text.find("Režim: dělič kmitočtu."), std::string::npos) << said[1].text;

    // Returns to the mode with the Ug2 button and lets the gap run out, so that the silence after
    // the click below is due to the pause alone.
    click(ElementId::Panel2);
    startAndSettle();
    ticks(session::kAnnouncementGapTicks);
    note(s.choose(session::Tool::Pause));
    const size_t before = said.size();
    click(ElementId::Button3);
    EXPECT_EQ(said.size(), before) << "held, the picture shows the pulse only at the next step";
    note(s.choose(session::Tool::Step));
    ASSERT_EQ(said.size(), before + 1);
    EXPECT_NE(said.back().text.find("otevřel T2"), std::string::npos) << said.back().text;
}

TEST_F(Announcements, TheShapersThresholdsAreToldInTheLanguageChosen) {
    texts::setLanguage(*texts::languageFromCode("en"));
    // The language is set in the shared texts and also told to the session, whose record must
    // carry no announcement.
    note(s.setLanguage(*texts::languageFromCode("en")));
    EXPECT_TRUE(said.empty()) << "a language changes no state";
    click(ElementId::Panel4);
    click(ElementId::Panel7);
    ticks(400);
    const std::string upper(texts::tr("Sinusovka na vstupu stoupla nad horní práh: vede T1 a na výstupu Uout je "
                                      "vysoké napětí."));
    // Makes sure that the text looked up by its Czech original is the English one; otherwise the
    // count below could succeed on Czech announcements.
    ASSERT_EQ(upper.rfind("The sine at the input rose above the upper threshold", 0), 0u) << upper;
    int crossings = 0;
    // Adds 1 for an announcement that contains the sentence anywhere, since other text may stand
    // around it.
    for (const Said& one : said) crossings += one.text.find(upper) != std::string::npos;
    EXPECT_GE(crossings, 2);
    EXPECT_TRUE(gapsHold());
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
    // The same text a second time must return false, which is how the caller knows that there is
    // nothing to report.
    EXPECT_FALSE(describeScene(scene, toQString(s.sceneDescription())));
    EXPECT_TRUE(s.click(ElementId::Panel7).has(Topic::Description));
    EXPECT_FALSE(s.tick().has(Topic::Description)) << "a tick of the transient changes nothing said";
    for (int i = 0; i < 20; ++i) s.tick();
    EXPECT_EQ(s.view().conducting, session::Conducting::T1);
    EXPECT_TRUE(s.click(ElementId::Panel4).has(Topic::Description));
    EXPECT_FALSE(s.click(ElementId::Panel4).has(Topic::Description)) << "the active mode clicked again";
    // The widget still holds the text from the first call, as the clicks and ticks since then
    // reached only the session, so the new mode counts as a change.
    EXPECT_TRUE(describeScene(scene, toQString(s.sceneDescription())));
    EXPECT_EQ(scene.accessibleDescription(), QStringLiteral("Režim: tvarovač. Obvod je vypnutý."));
}

}  // namespace
}  // namespace kovarex::test
