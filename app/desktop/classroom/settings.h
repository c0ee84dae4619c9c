#pragma once

#include <QString>
#include <QVariant>

namespace kovarex {

// The organisation and application names the settings are kept under; the
// application object is given the same.
inline constexpr const char* kSettingsOrganisation = "Kovarex";
inline constexpr const char* kSettingsApplication = "kovarex";

// The file the program's settings are kept in: Kovarex/kovarex.conf in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). Found
// without an application object, so that it can be read before one exists.
QString settingsFile();

// One setting; an invalid value when there is none. The settings are read
// only from a regular file: a FIFO in its place would hold the program up for
// good, and a folder or a device is no settings file, so anything else counts
// as no settings, which stderr hears once in a run.
QVariant programSetting(const QString& key);

// Keeps a setting for the next start. False when it cannot be kept: the
// folder or the file cannot be written, or the file is not a regular one.
bool keepProgramSetting(const QString& key, const QVariant& value);

}  // namespace kovarex
