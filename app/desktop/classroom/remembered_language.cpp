#include "remembered_language.h"

#include <QLocale>

#include "desktop/window/qt_conversions.h"
#include "settings.h"

namespace kovarex {

namespace {

const QString kKey = QStringLiteral("language");

const texts::Language* languageOf(const std::string& code) {
    for (const texts::Language& language : texts::languages())
        if (language.code == code) return &language;
    return nullptr;
}

// The menu's choice, or nullptr when none was made. Only a whole code counts:
// the setting is the program's own, not a locale.
const texts::Language* keptLanguage() { return languageOf(programSetting(kKey).toString().toStdString()); }

}  // namespace

const texts::Language& rememberedLanguage() {
    const texts::Language* kept = keptLanguage();
    return kept != nullptr ? *kept : texts::czech();
}

const texts::Language* systemLanguage() {
    // Most wanted first, each as "de-AT" or "de".
    for (const QString& wanted : QLocale::system().uiLanguages())
        if (const texts::Language* language = texts::languageFromCode(wanted.toStdString())) return language;
    return nullptr;
}

const texts::Language& startingLanguage() {
    if (const texts::Language* kept = keptLanguage()) return *kept;
    const texts::Language* system = systemLanguage();
    return system != nullptr ? *system : texts::czech();
}

bool rememberLanguage(const texts::Language& language) { return keepProgramSetting(kKey, toQString(language.code)); }

}  // namespace kovarex
