#include "application.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"
#include "desktop/classroom/classroom_menu.h"
#include "desktop/classroom/remembered_language.h"
#include "desktop/classroom/settings.h"
#include "desktop/window/language.h"
#include "desktop/window/main_window.h"
#include "startup_failure.h"
#include "texts/translation.h"
#include "version.h"

namespace kovarex {

namespace {

std::string programName = "kovarex";
std::vector<StartupMessage> startupLog;

// Without a display, or with a platform that cannot be loaded, the toolkit
// aborts after a few lines of diagnostics. While the application object starts,
// those lines are held back; the abort becomes one line that says what was
// tried, and exit status 1.
void holdBackStartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    startupLog.push_back({context.category == nullptr ? "" : context.category, message.toStdString()});
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", startupFailureLine(startupLog, programName).c_str());
    std::_Exit(1);
}

}  // namespace

int runApplication(int argc, char** argv, const CommandLine& commandLine) {
    if (argc > 0) programName = argv[0];
    qInstallMessageHandler(holdBackStartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    startupLog.clear();
    for (const QScreen* screen : QGuiApplication::screens())
        if (const std::string line = ratioFailureLine(screen->devicePixelRatio()); !line.empty()) {
            std::fprintf(stderr, "%s\n", line.c_str());
            return 1;
        }
    // Desktops find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(QByteArrayView(kApplicationId)));
    QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kSettingsApplication));
    prepareApplication(app);
    // The language main chose, now with Qt's own texts.
    showLanguage(texts::currentLanguage());
    TForm1 form;
    MainWindow window(form);
    new ClassroomMenu(window);
    openLesson(window, commandLine.lesson);
    if (commandLine.fullScreen) window.setFullScreenFit(true);
    else window.show();
    return QApplication::exec();
}

}  // namespace kovarex
