#include "remembered_language.h"

#include "desktop/window/qt_conversions.h"
#include "settings.h"

namespace kovarex {

namespace {

const QString kKey = QStringLiteral("language");

}  // namespace

const texts::Language& rememberedLanguage() {
    const std::string code = programSetting(kKey).toString().toStdString();
    // Only a whole code counts: the setting is the program's own, not a locale.
    for (const texts::Language& language : texts::languages())
        if (language.code == code) return language;
    return texts::czech();
}

bool rememberLanguage(const texts::Language& language) { return keepProgramSetting(kKey, toQString(language.code)); }

}  // namespace kovarex
