#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace kovarex::test {

// The program's settings in a folder of the test's own while the object
// lives: XDG_CONFIG_HOME names it, as it does for the program started by hand.
class SettingsFolder {
public:
    explicit SettingsFolder(const QString& folder)
        : had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), saved_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    }
    ~SettingsFolder() {
        if (had_) qputenv("XDG_CONFIG_HOME", saved_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

private:
    bool had_;
    QByteArray saved_;
};

}  // namespace kovarex::test
