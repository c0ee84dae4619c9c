// kovarex-scenario [SCRIPT]: plays a script of clicks, keys and ticks on the real
// window without a display, and writes state dumps, screenshots and GIFs.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "form1.h"
#include "scenario_runner.h"
#include "script.h"
#include "version.h"
#include "desktop/startup/application_setup.h"
#include "desktop/window/main_window.h"

namespace {

constexpr int kScriptError = 2;

std::string usage() {
    return "usage: kovarex-scenario [SCRIPT]\n"
           "       kovarex-scenario --help | --version\n"
           "\n"
           "Plays a script on the Kovarex window without a display: clicks, keys and\n"
           "timer ticks, with state dumps, PNG shots and GIF recordings. The script is\n"
           "the file SCRIPT, or standard input when a script is piped in.\n"
           "\n"
           "One command a line; a word starting with # begins a comment:\n"
           "  click NAME                 clicks an element (Panel7 is START/STOP)\n"
           "  key Tab|Space|Return       presses a key on the focused button\n"
           "  tick [N]                   lets N ticks of 0.1 s pass (default 1, at most " +
           std::to_string(kovarex::scenario::kMaxTicks) +
           ")\n"
           "  dump [NAME ...]            prints the state as one line of JSON\n"
           "  shot FILE.png [SCALE]      writes a PNG of the scene (SCALE 1, 2 or 3)\n"
           "  record FILE.gif N [SCALE]  writes a looping GIF of now and N ticks (N at most " +
           std::to_string(kovarex::scenario::kMaxRecordTicks) +
           ")\n"
           "  explain                    prints the explanation as one line of JSON\n"
           "  explain on|off             shows or hides the explanation in later shots\n"
           "\n"
           "A mistake stops the script at its line with exit status 2.\n";
}

// A closed standard input has no script to give, and its descriptor would be
// reused by the first file opened; a terminal would wait for a script typed by
// hand that nobody means to type.
bool standardInputHoldsAScript() { return ::fcntl(STDIN_FILENO, F_GETFD) != -1 && ::isatty(STDIN_FILENO) == 0; }

// Standard error carries the script's errors and warnings and nothing else: Qt's
// debug output and warnings about the headless platform are left out.
void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

int play(std::istream& script, kovarex::scenario::ScenarioRunner& runner) {
    kovarex::scenario::ScriptLines lines(script);
    for (std::string line; lines.next(line);) {
        const kovarex::scenario::ParsedLine parsed = kovarex::scenario::parseLine(line);
        kovarex::scenario::Outcome outcome{parsed.error, {}};
        if (outcome.error.empty() && parsed.command) outcome = runner.run(*parsed.command);
        if (!outcome.error.empty()) {
            std::cerr << "line " << lines.number() << ": " << outcome.error << '\n';
            return kScriptError;
        }
        if (!outcome.warning.empty()) std::cerr << "line " << lines.number() << ": warning: " << outcome.warning << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto given = [&](std::string_view option) { return std::ranges::find(arguments, option) != arguments.end(); };
    if (given("--help") || given("-h")) {
        std::cout << usage();
        return 0;
    }
    if (given("--version")) {
        std::cout << "kovarex-scenario " << kovarex::kVersion << "\n";
        return 0;
    }
    if (arguments.size() > 1) {
        std::cerr << usage();
        return kScriptError;
    }
    std::ifstream file;
    if (arguments.size() == 1) {
        const std::string name(arguments[0]);
        std::error_code ignored;
        if (std::filesystem::is_directory(name, ignored)) {
            std::cerr << "kovarex-scenario: '" << name << "' is a folder, not a script\n";
            return kScriptError;
        }
        file.open(name);
        if (!file) {
            std::cerr << "kovarex-scenario: cannot read '" << name << "'\n";
            return kScriptError;
        }
    } else if (!standardInputHoldsAScript()) {
        std::cerr << usage();
        return kScriptError;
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
    return play(arguments.size() == 1 ? static_cast<std::istream&>(file) : std::cin, runner);
}
