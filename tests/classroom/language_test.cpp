// The language submenu: the window, its menu, dialogs and accessible texts
// change language at once, while the animation runs; the form, its dumps and
// the scene's pixels do not. Qt's own words follow from Qt's translations.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include "classroom_window.h"
#include "desktop/classroom/gif_export.h"
#include "desktop/classroom/remembered_language.h"
#include "desktop/classroom/settings.h"
#include "desktop/window/captioned_widget.h"
#include "desktop/window/scene_widget.h"
#include "dump/state_dump.h"
#include "support/settings_folder.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

const texts::Language& language(std::string_view code) { return *texts::languageFromCode(code); }

class LanguageTest : public ClassroomWindow {
protected:
    ~LanguageTest() override { choose(texts::czech()); }

    void choose(const texts::Language& l) { tools().languageAction(l)->trigger(); }

    std::string dump() const { return dump::dumpState(form, ElementId::None, {}); }

    QString caption(ElementId id) const { return static_cast<CaptionedWidget*>(window.widgetFor(id))->caption(); }

    // Every text the window and its menu show, with the accessible ones.
    std::vector<QString> visibleTexts() {
        std::vector<QString> texts{window.windowTitle()};
        for (ElementId id : {ElementId::Label1, ElementId::Panel2, ElementId::Panel3, ElementId::Panel4,
                             ElementId::Panel5, ElementId::Panel6, ElementId::Panel7, ElementId::Panel8})
            texts.push_back(caption(id));
        for (QAction* a : tools().menu()->actions()) texts.push_back(a->text());
        for (const session::Pace::Speed& speed : session::Pace::kSpeeds) texts.push_back(tools().speedAction(speed.slowdown)->text());
        QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(window.scene());
        texts.push_back(scene->text(QAccessible::Name));
        texts.push_back(scene->text(QAccessible::Description));
        texts.push_back(QAccessible::queryAccessibleInterface(window.widgetFor(ElementId::Panel1))->text(QAccessible::Name));
        return texts;
    }

    QTemporaryDir settings;
    SettingsFolder settingsFolder{settings.path()};
};

TEST_F(LanguageTest, SwitchingWhileRunningChangesEveryTextAndNothingElse) {
    startAndTick(20);
    action(Tool::Pause)->trigger();  // the title's suffix and the Continue entry too
    const std::string czechDump = dump();
    const Bitmap czechScene = window.scene()->pixels();
    const Bitmap czechPicture = tools().pictures().scenePicture(1);
    const std::vector<QString> czechTexts = visibleTexts();
    EXPECT_EQ(czechTexts.front(), QStringLiteral("Kovarex – pozastaveno"));

    for (const texts::Language& l : texts::languages()) {
        if (&l == &texts::czech()) continue;
        SCOPED_TRACE(std::string(l.code));
        choose(l);
        EXPECT_EQ(&texts::currentLanguage(), &l);
        EXPECT_TRUE(tools().languageAction(l)->isChecked());
        EXPECT_EQ(dump(), czechDump) << "the form keeps its Czech captions";
        EXPECT_TRUE(window.scene()->pixels() == czechScene);

        // In English every text reads otherwise but START and STOP; Slovak and
        // Polish share some words with Czech ("Krok", "tvarovač").
        const std::vector<QString> texts = visibleTexts();
        ASSERT_EQ(texts.size(), czechTexts.size());
        size_t same = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i] != czechTexts[i] || czechTexts[i].isEmpty()) continue;  // empty: separators
            ++same;
            const bool mayStay = czechTexts[i] == QStringLiteral("START") || czechTexts[i] == QStringLiteral("STOP");
            if (l.code == "en") {
                EXPECT_TRUE(mayStay) << czechTexts[i].toStdString() << " was not translated";
            }
        }
        EXPECT_LT(same, texts.size() / 3);
        EXPECT_EQ(caption(ElementId::Panel4), QString::fromUtf8(texts::lookUp(l, "tvarovač")));
        EXPECT_EQ(action(Tool::Pause)->text(), QString::fromUtf8(texts::lookUp(l, "Pokračovat")));

        // The picture differs from the Czech one only where the captions are.
        const Bitmap picture = tools().pictures().scenePicture(1);
        int changed = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.at(x, y) != czechPicture.at(x, y)) {
                    ++changed;
                    ASSERT_TRUE(underAWidget(form, x, y)) << "at " << x << ", " << y;
                }
        EXPECT_GT(changed, 0);
        window.syncWithForm();  // an event that changes nothing, as the next frame's
        EXPECT_EQ(tools().livePicture().picture(), picture) << "the GIF's next frame shows the new captions";
    }
    // The animation goes on in the language shown, its captions with it.
    action(Tool::Pause)->trigger();
    window.tick();
    window.tick();
    EXPECT_EQ(form[ElementId::Panel7].caption(), "STOP");
    EXPECT_EQ(caption(ElementId::Panel7), QString::fromUtf8(texts::tr("STOP")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kovarex"));
    action(Tool::Pause)->trigger();
    choose(texts::czech());
    EXPECT_EQ(visibleTexts()[1], czechTexts[1]);
    EXPECT_EQ(window.windowTitle(), czechTexts.front());
}

TEST_F(LanguageTest, TheMenuListsEachLanguageInItsOwnNameAndRemembersTheChoice) {
    QStringList names;
    for (const texts::Language& l : texts::languages()) names << tools().languageAction(l)->text();
    QStringList ownNames;
    for (const texts::Language& l : texts::languages()) ownNames << QString::fromUtf8(texts::ownName(l));
    EXPECT_EQ(names, ownNames);
    EXPECT_TRUE(tools().languageAction(texts::czech())->isChecked()) << "nothing chosen: Czech";

    choose(language("sk"));
    EXPECT_EQ(&rememberedLanguage(), &language("sk"));
    EXPECT_EQ(names.at(0), tools().languageAction(texts::czech())->text()) << "names do not follow the language";
    choose(texts::czech());
    EXPECT_EQ(&rememberedLanguage(), &texts::czech());
}

// Where the settings cannot be written, the choice still shows, and the
// teacher hears once, in the language chosen, that it will not be kept.
TEST_F(LanguageTest, AChoiceThatCannotBeKeptIsToldOnce) {
    // A file where the settings' folder should be: not even root can write them.
    QFile blocker(QDir(settings.path()).filePath(QStringLiteral("Kovarex")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto boxes = [this] { return window.findChildren<QMessageBox*>(); };
    choose(language("de"));
    EXPECT_EQ(&texts::currentLanguage(), &language("de"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes().front()->isVisible());
    EXPECT_EQ(boxes().front()->text(),
              QStringLiteral("Diese Auswahl kann sich das Programm nicht bis zum nächsten Start merken: Die "
                             "Einstellungsdatei %1 lässt sich nicht schreiben.")
                  .arg(settingsFile()));
    choose(language("pl"));
    EXPECT_EQ(&texts::currentLanguage(), &language("pl"));
    EXPECT_EQ(boxes().size(), 1) << "told once";
    EXPECT_EQ(&rememberedLanguage(), &texts::czech()) << "nothing was kept";
    boxes().front()->close();
}

// Qt's own words without their mnemonic marks, which differ between the languages.
QString withoutMnemonic(QString text) { return text.remove(u'&'); }

// Qt's own buttons come from Qt's translations, Czech included: without them
// the file dialog would say Save and Cancel in every language.
TEST_F(LanguageTest, DialogsSpeakTheChosenLanguageQtsOwnWordsIncluded) {
    struct Case {
        std::string_view code;
        QString title;
        QString accept;
        QString close;
    };
    for (const Case& c : {Case{"cs", "Uložit obrázek", "Uložit", "Zavřít"},
                          Case{"de", "Bild speichern", "Speichern", "Schließen"}}) {
        SCOPED_TRACE(std::string(c.code));
        choose(language(c.code));
        action(Tool::SavePicture)->trigger();
        auto* dialog = window.findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), c.title);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_EQ(withoutMnemonic(buttons->button(QDialogButtonBox::Save)->text()), c.accept);
        delete dialog;

        action(Tool::About)->trigger();
        auto* about = window.findChild<QMessageBox*>();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->button(QMessageBox::Close)->text(), c.close);
        delete about;
    }

    // An open dialog follows a change of language.
    action(Tool::SavePicture)->trigger();
    action(Tool::About)->trigger();
    choose(language("en"));
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Picture"));
    EXPECT_EQ(withoutMnemonic(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->text()),
              QStringLiteral("Save"));
    auto* about = window.findChild<QMessageBox*>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Kovarex"));
    EXPECT_TRUE(about->informativeText().startsWith(QStringLiteral("<p>Kovarex shows how"))) << about->informativeText().toStdString();
    delete dialog;
    delete about;
}

// The GIF's progress is not modal, so the language can change under it; the
// warning that stands in for it follows too.
TEST_F(LanguageTest, TheGifsProgressAndWarningFollowAChangeOfLanguage) {
    const auto in = [](std::string_view code, const char* czech) {
        return QString::fromUtf8(texts::lookUp(language(code), czech));
    };
    const char* nothingYet = "Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START.";
    action(Tool::SaveGif)->trigger();
    auto* warning = window.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), in("cs", nothingYet));
    choose(language("de"));
    EXPECT_EQ(warning->text(), in("de", nothingYet));
    EXPECT_EQ(warning->button(QMessageBox::Close)->text(), in("de", "Zavřít"));
    delete warning;

    startAndTick(30);
    action(Tool::SaveGif)->trigger();
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(settings.filePath("lesson.gif"));
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    auto* progress = window.findChild<QProgressDialog*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowModality(), Qt::NonModal);
    EXPECT_EQ(progress->labelText(), in("de", "Ukládám GIF…"));
    for (std::string_view code : {"pl", "en"}) {
        choose(language(code));
        EXPECT_EQ(progress->labelText(), in(code, "Ukládám GIF…")) << code;
        auto* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), in(code, "Zrušit")) << code;
    }
    tools().gifExport().waitForFinished();
}

// "režim:" fills the label's box; a longer or shorter caption in another
// language stands centred over the column as the Czech one does, not off to
// one side of it, and stays inside the column.
TEST_F(LanguageTest, TheLabelsCaptionStandsCentredWhereTheCzechOneDoes) {
    const Rect stored = form[ElementId::Label1].bounds();
    const Rect column = form[ElementId::Panel1].bounds();
    QWidget* label = window.widgetFor(ElementId::Label1);
    EXPECT_EQ(label->geometry(), QRect(stored.left, stored.top, stored.width, stored.height)) << "Czech as stored";
    for (const texts::Language& l : texts::languages()) {
        SCOPED_TRACE(std::string(l.code));
        choose(l);
        const QRect shown = label->geometry();
        EXPECT_EQ(shown.width(), label->fontMetrics().horizontalAdvance(caption(ElementId::Label1)));
        EXPECT_LE(std::abs(2 * shown.left() + shown.width() - (2 * stored.left + stored.width)), 1)
            << "centred on the stored box, " << shown.left() << " + " << shown.width();
        EXPECT_GE(shown.left(), column.left + 1);
        EXPECT_LE(shown.right(), column.right() - 2);
        EXPECT_EQ(shown.top(), stored.top);
    }
}

}  // namespace
}  // namespace kovarex::test
