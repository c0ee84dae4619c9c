#include "settings.h"

namespace kovarex {

QSettings programSettings() {
    return QSettings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
}

}  // namespace kovarex
