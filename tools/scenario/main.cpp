// kovarex-scenario [SCRIPT]: plays a script of clicks, keys and ticks on the real
// window without a display, and writes state dumps, screenshots and GIFs.
#include <QApplication>
#include <QTest>
#include <fstream>
#include <iostream>
#include <string>

#include "form1.h"
#include "scenario_runner.h"
#include "script.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

namespace {

constexpr int kScriptError = 2;

// Standard error carries the script's errors and nothing else: Qt's debug
// output and warnings about the headless platform are left out.
void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

int play(std::istream& script, kovarex::scenario::ScenarioRunner& runner) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const kovarex::scenario::ParsedLine parsed = kovarex::scenario::parseLine(line);
        std::string error = parsed.error;
        if (error.empty() && parsed.command) error = runner.run(*parsed.command);
        if (!error.empty()) {
            std::cerr << "line " << number << ": " << error << '\n';
            return kScriptError;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: kovarex-scenario [SCRIPT]\n";
        return kScriptError;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "kovarex-scenario: cannot read '" << argv[1] << "'\n";
            return kScriptError;
        }
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalMessages);
    // The script's name is not for Qt to interpret.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    kovarex::prepareApplication(app);

    kovarex::TForm1 form;
    kovarex::MainWindow window(form);
    window.setManualClock(true);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::cerr << "kovarex-scenario: the offscreen window did not become active\n";
        return kScriptError;
    }

    kovarex::scenario::ScenarioRunner runner(window, std::cout);
    return play(argc == 2 ? static_cast<std::istream&>(file) : std::cin, runner);
}
