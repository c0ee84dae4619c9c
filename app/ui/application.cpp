#include "application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "application_setup.h"
#include "command_line.h"
#include "display_check.h"
#include "form1.h"
#include "main_window.h"
#include "version.h"

namespace kovarex {

namespace {

std::string programName = "kovarex";

// A display that is named but does not answer makes the toolkit abort after a
// few lines of diagnostics. While the application object starts, those lines are
// held back and the abort becomes the same one-line message and exit status as
// a missing display.
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "kovarex: cannot open the display '%s'; run it in a desktop session or under xvfb-run: xvfb-run %s\n",
                 display == nullptr ? "" : display, programName.c_str());
    std::_Exit(1);
}

}  // namespace

int runApplication(int argc, char** argv, const CommandLine& commandLine) {
    if (argc > 0) programName = argv[0];
    // A platform or display named on the command line stands in for the environment's.
    const bool chosenOnCommandLine = !commandLine.platform.empty() || !commandLine.display.empty();
    if (const auto message = missingDisplayMessage(programName); message && !chosenOnCommandLine) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    qInstallMessageHandler(reportUnreachableDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    // Desktops find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(QByteArrayView(kApplicationId)));
    prepareApplication(app);
    TForm1 form;
    MainWindow window(form);
    window.show();
    return QApplication::exec();
}

}  // namespace kovarex
