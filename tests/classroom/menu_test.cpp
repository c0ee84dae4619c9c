/*
 * Checks the classroom menu from both sides: what a right click shows, and what the entries'
 * shortcuts do while the menu stays closed. Input goes to the fixture's window through its mouse
 * and key helpers, while action() reaches a tool's entry directly. The form behind the window
 * notes the handlers it runs in form.handled, so an empty list there tells that an input stayed
 * with the tools. The closing test gives a second form the same lesson by direct clicks and
 * compares dumps, which needs both forms ticked in step.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>

#include "classroom_window.h"
#include "dump/state_dump.h"
#include "desktop/classroom/about_box.h"
#include "version.h"

namespace kovarex::test {
namespace {

using MenuTest = ClassroomWindow;

// Flattens the menu depth first: a submenu's title, then at once its own entries, as "Zvětšení" is
// followed by "Zvětšit [Ctrl++]". A submenu thus shows in the result by its place, not by a level.
QStringList entries(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        QString text = a->text();
        if (!a->shortcut().isEmpty()) text += " [" + a->shortcut().toString() + "]";
        texts << text;
        if (a->menu() != nullptr) texts << entries(a->menu());
    }
    return texts;
}

TEST_F(MenuTest, ARightClickAnywhereOpensTheMenuAndRunsNoHandler) {
    const QStringList menu{
        "Pozastavit [P]", "Krok [N]", "Rychlost", "normální (100 ms)", "poloviční (200 ms)", "čtvrtinová (400 ms)",
        "Zvětšení", "Zvětšit [Ctrl++]", "Zmenšit [Ctrl+-]", "Přizpůsobit oknu", "1× [Ctrl+0]", "2×", "3×",
        "Celá obrazovka [F11]",
        "Vysvětlení [F2]", "Pokus [E]", "Přístupnost", "Vysoký kontrast", "Zvuk", "Obvod", "Hodnoty [V]", "Logický pohled (Q, S, R) [Q]", "Překlopení zpomaleně [Z]", "Úlohy [T]", "Otevřít úlohy…", "Vytisknout pracovní list…", "Uložit shrnutí úloh…", "Uložit obrázek… [Ctrl+S]", "Kopírovat obrázek [Ctrl+C]",
        "Uložit posledních 10 s jako GIF… [Ctrl+G]", "Uložit jako SPICE netlist…", "Jazyk / Language",
    };
    QStringList expected = menu;
    // entries() puts a submenu's entries straight after its title, so the language names belong
    // here, behind "Jazyk / Language".
    for (const texts::Language& l : texts::languages()) expected << QString::fromUtf8(texts::ownName(l));
    expected << "Ovládání" << "kladný impuls [1]" << "záporný impuls [2]" << "jeden vstup [3]" << "společný vstup [4]"
             << "tvarovač [5]" << "dělič kmitočtu [6]" << "START [S]" << "Horní tlačítko [A]" << "Dolní tlačítko [B]";
    expected << "Osciloskop [O]" << "Hysterezní smyčka" << "Kurzor A vlevo [Left]" << "Kurzor A vpravo [Right]"
             << "Kurzor B vlevo [Shift+Left]" << "Kurzor B vpravo [Shift+Right]";
    expected << "O programu [F1]";
    window.setManualClock(true);
    // A left click on several of these would act on the form: Panel7 starts it, Panel2 picks a
    // mode, Button3 and Button5 trigger. The right click must pass all of them by.
    for (ElementId id : {ElementId::Image4, ElementId::Panel7, ElementId::Panel2, ElementId::Label1,
                         ElementId::Panel1, ElementId::Button3, ElementId::Button5}) {
        rightClickAt(centreOf(id));
        ASSERT_TRUE(tools().menu()->isVisible()) << form[id].name();
        EXPECT_EQ(entries(tools().menu()), expected) << form[id].name();
        // Closed so that the next round's isVisible() speaks for its own click.
        tools().menu()->close();
    }
    rightClickAt({window.width() - 2, window.height() - 2});  // the window's own white beyond the scene
    EXPECT_TRUE(tools().menu()->isVisible());
    tools().menu()->close();
    EXPECT_TRUE(form.handled.empty());
}

TEST_F(MenuTest, NoShortcutTakesTheTriggerButtonsKeys) {
    // Tool::Count is one past the last tool, so the casts cover them all. shortcuts() also lists
    // an entry's alternative keys, which entries() leaves out.
    for (int t = 0; t < static_cast<int>(Tool::Count); ++t)
        for (const QKeySequence& shortcut : action(static_cast<Tool>(t))->shortcuts())
            for (QKeyCombination key : {QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Space),
                                        QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter)})
                EXPECT_NE(shortcut, QKeySequence(key)) << action(static_cast<Tool>(t))->text().toStdString();
    // And the keys still click the focused button while the tools are there.
    key(Qt::Key_Space);
    EXPECT_EQ(form.handled, std::vector<Handler>{Handler::Button3Click});
}

TEST_F(MenuTest, ShortcutsWorkWithoutTheMenu) {
    window.setManualClock(true);
    key(Qt::Key_P);
    EXPECT_TRUE(window.pace().held());
    key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window.zoom(), 2);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(window.zoom(), 1);
    key(Qt::Key_P);
    EXPECT_FALSE(window.pace().held());
    // The clipboard outlives a single test; an image left in it could pass the size check below
    // without any copy.
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(633, 377));
    EXPECT_TRUE(form.handled.empty());
}

TEST_F(MenuTest, AboutNamesTheVersionAndTheLicence) {
    key(Qt::Key_F1);
    auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal()) << "the animation goes on behind it";
    const QString version = QString::fromUtf8(kVersion);
    // contains() is true for an empty string, so an empty version would let the next check pass on
    // any text.
    EXPECT_FALSE(version.isEmpty());
    EXPECT_TRUE(box->text().contains(version));
    EXPECT_TRUE(box->informativeText().contains("GPL-3.0-or-later"));
    EXPECT_TRUE(box->informativeText().contains("klopný obvod"));
    box->close();
}

// The menu is brought up to date only when what it shows changed, so a click
// that starts or stops the animation must reach it with the menu closed.
TEST_F(MenuTest, TheToolsFollowTheAnimationWhileTheMenuIsClosed) {
    window.setManualClock(true);
    // Step needs an animation that is both held and running. Held but not started it is off, after
    // the click on Panel7 it is on, and the change of mode turns it off again though the hold
    // remains.
    action(Tool::Pause)->trigger();
    EXPECT_EQ(action(Tool::Pause)->text(), QStringLiteral("Pokračovat"));
    EXPECT_FALSE(action(Tool::Step)->isEnabled()) << "nothing runs to step";
    clickAt(centreOf(ElementId::Panel7));
    EXPECT_TRUE(action(Tool::Step)->isEnabled());
    action(Tool::Step)->trigger();
    EXPECT_TRUE(action(Tool::Step)->isEnabled()) << "a tick changes nothing the menu shows";
    clickAt(centreOf(ElementId::Panel4));  // another mode stops the animation
    EXPECT_FALSE(action(Tool::Step)->isEnabled());
    EXPECT_FALSE(tools().menu()->isVisible());
}

// A lesson by keys alone: every mode, START and both trigger buttons reach the
// form as the mouse's clicks do, and leave the focus where it was.
TEST_F(MenuTest, EveryControlHasItsKeyAndItsKeyIsTheClick) {
    window.setManualClock(true);
    // The reference: a bare form without a window, given by click() what the window gets by keys.
    TForm1 clicked;
    // The keys follow the menu's order of modes, not the panels' numbers: 3 is Panel6 and 5 is
    // Panel4.
    const std::pair<Qt::Key, ElementId> modes[]{{Qt::Key_1, ElementId::Panel2}, {Qt::Key_2, ElementId::Panel3},
                                                {Qt::Key_3, ElementId::Panel6}, {Qt::Key_4, ElementId::Panel8},
                                                {Qt::Key_5, ElementId::Panel4}, {Qt::Key_6, ElementId::Panel5}};
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            window.tick();
            clicked.timerTick();
        }
    };
    QWidget* const focusAtStart = focused();
    for (const auto& [modeKey, selector] : modes) {
        const std::string shown = std::string(form[selector].name());
        key(modeKey);
        clicked.click(selector);
        EXPECT_TRUE(action(Tool::ModePlus)->isChecked() == (selector == ElementId::Panel2)) << shown;
        key(Qt::Key_S);
        clicked.click(ElementId::Panel7);
        EXPECT_EQ(action(Tool::StartStop)->text(), QStringLiteral("STOP")) << shown;
        ticks(7);
        // Where a mode hides the trigger buttons, their keys do nothing, as
        // the mouse finds nothing there.
        const bool buttons = clicked[ElementId::Button5].visible();
        // The expectation comes from the reference form, so a wrong key cannot bend it. Button5
        // answers here for Button3 as well.
        EXPECT_EQ(action(Tool::UpperButton)->isEnabled(), buttons) << shown;
        key(Qt::Key_A);
        if (buttons) clicked.click(ElementId::Button5);
        ticks(3);
        key(Qt::Key_B);
        if (buttons) clicked.click(ElementId::Button3);
        ticks(1);
        // Compared while still running, after 7 + 3 + 1 = 11 ticks in this mode. Neither form is
        // made anew between modes, so a difference may carry over into later rounds: look at the
        // first mode reported.
        EXPECT_EQ(dump::dumpState(form, ElementId::None, {}), dump::dumpState(clicked, ElementId::None, {})) << shown;
        key(Qt::Key_S);
        clicked.click(ElementId::Panel7);
        EXPECT_EQ(action(Tool::StartStop)->text(), QStringLiteral("START")) << shown;
        if (selector == ElementId::Panel2) {
            EXPECT_EQ(focused(), focusAtStart) << "the keys click, they do not move the focus";
        }
    }
    EXPECT_FALSE(tools().menu()->isVisible());
}

}  // namespace
}  // namespace kovarex::test
