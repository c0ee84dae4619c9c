#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

#include "texts/translation.h"

namespace kovarex {

namespace {

// Whether the settings file is one QSettings may open: a regular file, or
// none yet. Checked before every opening, as the file may come and go.
bool openable(const QString& file) {
    const QFileInfo info(file);
    return !info.exists() || info.isFile();
}

}  // namespace

QString settingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("%1/%2.conf").arg(QLatin1String(kSettingsOrganisation),
                                                   QLatin1String(kSettingsApplication)));
}

QVariant programSetting(const QString& key) {
    const QString file = settingsFile();
    if (!openable(file)) {
        static bool told = false;
        if (!told) {
            told = true;
            // TRANSLATORS: %1 is the settings file's path.
            std::fprintf(stderr, "%s\n",
                         texts::arg(texts::tr("kovarex: %1 není obyčejný soubor, nastavení se z něj nečtou"),
                                    {file.toStdString()})
                             .c_str());
        }
        return {};
    }
    return QSettings(file, QSettings::IniFormat).value(key);
}

bool keepProgramSetting(const QString& key, const QVariant& value) {
    const QString file = settingsFile();
    if (!openable(file)) return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace kovarex
