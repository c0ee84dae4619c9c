#pragma once

#include <QSettings>

namespace kovarex {

// The organisation and application names the settings are kept under (in
// ~/.config/Kovarex/kovarex.conf on Linux); the application object is given
// the same.
inline constexpr const char* kSettingsOrganisation = "Kovarex";
inline constexpr const char* kSettingsApplication = "kovarex";

// The program's settings: the language chosen and the folder of the last save.
// Opened by name, not from the application object, so that they can be read
// before one exists.
QSettings programSettings();

}  // namespace kovarex
