#include "remembered_language.h"

#include <QSettings>

#include "desktop/window/qt_conversions.h"

namespace kovarex {

namespace {

const QString kKey = QStringLiteral("language");

QSettings settings() {
    return QSettings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
}

}  // namespace

const texts::Language& rememberedLanguage() {
    const std::string code = settings().value(kKey).toString().toStdString();
    // Only a whole code counts: the setting is the program's own, not a locale.
    for (const texts::Language& language : texts::languages())
        if (language.code == code) return language;
    return texts::czech();
}

void rememberLanguage(const texts::Language& language) { settings().setValue(kKey, toQString(language.code)); }

}  // namespace kovarex
