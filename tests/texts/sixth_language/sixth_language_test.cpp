// A sixth language, Romanian, added as a translator adds one: ro.po beside the
// real catalogues in a copy of po/ and "ro" at the end of its LINGUAS
// (tests/texts/CMakeLists.txt), and nothing else. The window's menu, the
// languages the page's selector lists (kx_language_* read languages() and
// ownName()), the help and the names of saved files all have it.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "classroom/classroom_window.h"
#include "desktop/classroom/remembered_language.h"
#include "desktop/startup/command_line.h"
#include "desktop/window/captioned_widget.h"
#include "saving/file_name.h"
#include "support/settings_folder.h"
#include "support/shown_language.h"
#include "texts/translation.h"

namespace kovarex::test {
namespace {

const texts::Language& romanian() {
    const texts::Language* l = texts::languageFromCode("ro");
    EXPECT_NE(l, nullptr) << "ro is not among " << texts::languageCodes();
    return l != nullptr ? *l : texts::czech();
}

// "cs, " and the codes of the real po/LINGUAS.
std::string realCodes() {
    std::string codes = "cs";
    std::ifstream linguas(KOVAREX_PO_DIR "/LINGUAS");
    for (std::string line; std::getline(linguas, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string code; words >> code;) codes += ", " + code;
    }
    return codes;
}

TEST(SixthLanguage, ComesAfterTheRealOnesByItsOwnName) {
    EXPECT_EQ(texts::languageCodes(), realCodes() + ", ro");
    EXPECT_EQ(&texts::languages().back(), &romanian());
    EXPECT_EQ(texts::ownName(romanian()), "Română");
    EXPECT_EQ(texts::languageFromCode("ro_RO.UTF-8"), &romanian());
    // The real languages are as they were.
    EXPECT_EQ(texts::ownName(*texts::languageFromCode("de")), "Deutsch");
}

TEST(SixthLanguage, SpeaksItsCatalogueAndCzechWhereItIsSilentOrFuzzy) {
    const ShownLanguage shown(romanian());
    EXPECT_EQ(texts::tr("dělič kmitočtu"), "divizor de frecvență");
    EXPECT_EQ(texts::tr("START"), "START");
    EXPECT_EQ(texts::tr("tvarovač"), "tvarovač") << "a fuzzy text stays Czech";
}

TEST(SixthLanguage, TheHelpListsItsCodeAndLangChoosesIt) {
    const std::string codes = realCodes() + ", ro";
    EXPECT_NE(helpText().find("\n      --lang KÓD      zobrazí program v jazyce KÓD (" + codes + ")\n"), std::string::npos)
        << helpText();
    EXPECT_EQ(parseCommandLine(std::vector<std::string_view>{"--lang", "ro"}).lesson.language, &romanian());
    const ShownLanguage shown(romanian());
    EXPECT_NE(helpText().find("\n      --lang COD      afișează programul în limba COD (" + codes + ")\n"),
              std::string::npos)
        << helpText();
}

// Its letters outside the other languages' (ă, ț) lose their accents too.
TEST(SixthLanguage, NamesTheModeOfASavedFileInItsWords) {
    const ShownLanguage shown(romanian());
    for (const auto& [mode, name] : {std::pair{ElementId::Panel5, "kovarex-divizor-de-frecventa-2026-12-16-10-30.png"},
                                     std::pair{ElementId::Panel8, "kovarex-intrare-comuna-2026-12-16-10-30.png"}}) {
        TForm1 form;
        form.click(mode);
        EXPECT_EQ(proposedFileName(form, {2026, 12, 16, 10, 30}, "png"), name);
    }
}

class SixthLanguageWindow : public ClassroomWindow {
protected:
    ~SixthLanguageWindow() override { tools().languageAction(texts::czech())->trigger(); }

    QString caption(ElementId id) const { return static_cast<CaptionedWidget*>(window.widgetFor(id))->caption(); }

    QTemporaryDir settings;
    SettingsFolder settingsFolder{settings.path()};
};

TEST_F(SixthLanguageWindow, TheMenuOffersItAndShowsTheWindowInIt) {
    QAction* offered = tools().languageAction(romanian());
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->text(), QStringLiteral("Română"));
    offered->trigger();
    EXPECT_EQ(&texts::currentLanguage(), &romanian());
    EXPECT_EQ(&rememberedLanguage(), &romanian());
    EXPECT_TRUE(offered->isChecked());
    EXPECT_EQ(caption(ElementId::Panel5), QStringLiteral("divizor de frecvență"));
    EXPECT_EQ(caption(ElementId::Panel8), QStringLiteral("intrare comună"));
    EXPECT_EQ(form[ElementId::Panel5].caption(), "dělič kmitočtu") << "the form stays Czech";
}

}  // namespace
}  // namespace kovarex::test
