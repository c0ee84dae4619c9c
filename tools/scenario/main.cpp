// kovarex-scenario [-q] [SCRIPT | -]: plays a script of clicks, keys and ticks on the real
// window without a display, and writes state dumps, screenshots and GIFs.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "form1.h"
#include "gif/byte_sink.h"
#include "modes/mode_table.h"
#include "scenario_runner.h"
#include "script.h"
#include "texts/languages.h"
#include "texts/translation.h"
#include "version.h"
#include "desktop/startup/application_setup.h"
#include "desktop/window/main_window.h"

namespace {

// Turns the command line into one open script stream, sets up Qt without a display and feeds the
// script to a ScenarioRunner. main settles the arguments and opens the script before it builds the
// QApplication, so help, version and usage mistakes never start Qt. Then come the application, the
// form and the window, and play takes over once the window is active. Dumps and explanations go to
// standard output, while errors, warnings and notes of written pictures go to standard error. The
// exit status is 0 or kScriptError, which serves usage mistakes as well as script ones.
constexpr int kScriptError = 2;

constexpr std::string_view kSynopsis =
    "usage: kovarex-scenario [-q] [SCRIPT | -]\n"
    "       kovarex-scenario --help | --version\n";

// Pads to `width` characters on the screen, however many bytes the UTF-8 of
// the Czech captions takes.
std::string padded(std::string text, size_t width) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the others are counted:
    // "dělič" is 7 bytes but 5 characters.
    const auto characters = static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
    // The test guards the unsigned subtraction, which would wrap to a huge count for a text wider
    // than the column. Such a text comes back whole, with no space after it.
    if (characters < width) text.append(width - characters, ' ');
    return text;
}

// Appended piece by piece: GCC 12 warns wrongly about overlapping copies in
// "text" + std::string at -O3.
std::string quotedCaption(std::string_view caption) {
    std::string quoted(1, '"');
    quoted.append(caption).push_back('"');
    return quoted;
}

// Called once for each button with the two swapped, so the rows describe both from one comparison
// of their tops. A hidden button is given neither caption nor place.
std::string buttonPlace(const kovarex::ButtonSetting& button, const kovarex::ButtonSetting& other) {
    if (!button.visible) return "hidden";
    return quotedCaption(button.caption) + (button.top < other.top ? " upper" : " lower");
}

// Which trigger button is which in each mode, from the modes' own table.
std::string triggerButtonTable() {
    std::string table("    ");
    // The "mode" heading is 26 wide because two cells stand below it, 8 for the selector's name
    // and 18 for its caption; the three widths must change together.
    table.append(padded("mode", 26)).append(padded("Button5", 12)).append("Button3\n");
    for (const kovarex::ModeRow& row : kovarex::kModeTable) {
        const kovarex::ElementDef& selector = kovarex::definitionOf(row.selector);
        table.append("    ")
            .append(padded(std::string(selector.name), 8))
            .append(padded(quotedCaption(selector.caption), 18))
            .append(padded(buttonPlace(row.button5, row.button3), 12))
            .append(buttonPlace(row.button3, row.button5))
            .append("\n");
    }
    return table;
}

std::string usage() {
    return std::string(kSynopsis) +
           "\n"
           "Plays a script on the Kovarex window without a display: clicks, keys and\n"
           "timer ticks, with state dumps, PNG shots and GIF recordings. The script is\n"
           "the file SCRIPT, or standard input when SCRIPT is - or a script is piped in.\n"
           "  -q   says nothing of the pictures written (errors and warnings still show)\n"
           "\n"
           "One command a line; a word starting with # begins a comment:\n"
           "  click NAME                 clicks an element (Panel7 is START/STOP)\n"
           "  key Tab|Space|Return       presses a key on the focused button\n"
           "  key KEY                    presses a control's key (" +
           kovarex::scenario::controlKeys() +
           ")\n"
           "                             the modes in the column's order, START/STOP, the buttons\n"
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
           "  contrast on|off            draws later shots in the high-contrast look or the usual one\n"
           "  logic on|off               writes Q, Q\u0304 and the inputs' set and reset on the circuit\n"
           "  values on|off              shows or hides the model's readings beside the meters\n"
           "  slow on|off                plays later switches slowly from the circuit's transient, or in one tick\n"
           "  lang CODE                  shows the captions in language CODE (" +
           kovarex::texts::languageCodes() +
           ")\n"
           "  set NAME VALUE             sets a value of the circuit model (set R2 47k,\n"
           "                             set beta 30, set C 220p, set Ucc 6)\n"
           "  set Um|U0|f|Un|seed|fd VALUE  sets the scope's input (set Un 0.5, set f 0.2Hz)\n"
           "  scope on|off|loop          shows the scope, hides it, or shows the hysteresis loop\n"
           "  cursor A|B TIME            puts a scope cursor at a time (cursor B 7.5, cursor A 20us)\n"
           "  scopeshot FILE.png [SCALE] writes a PNG of the scope (SCALE 1, 2 or 3)\n"
           "  verdict                    prints whether the circuit holds a bit (JSON)\n"
           "  netlist FILE.cir           writes the SPICE netlist of the mode shown\n"
           "  pulse                      prints whether a trigger pulse switches it (JSON)\n"
           "  fault KIND PART            puts a fault into the model (fault open R3, fault short RIN1,\n"
           "                             fault be-open Q2, fault ce-short Q1, fault missing CIN2);\n"
           "                             fault none takes it out\n"
           "  experiment on|off          shows the panel \"Pokus\" below the scene or hides it\n"
           "  experiment fault KIND PART [hidden]\n"
           "                             puts a fault into the window's experiment, which the\n"
           "                             picture follows (experiment fault open R3); hidden:\n"
           "                             named nowhere; experiment fault none takes it out\n"
           "  experiment NAME VALUE      sets a value of the window's experiment, which the\n"
           "                             picture follows (experiment R2 100k); experiment\n"
           "                             defaults sets every value back\n"
           "\n"
           "click takes a form name or a caption as shown now, case and accents as\n"
           "shown: click START, click \"dělič kmitočtu\", click 2. A word with spaces goes\n"
           "in double quotes, where \\\" is a quote and \\\\ a backslash: shot \"my slide.png\".\n"
           "The trigger buttons trade places and captions between the modes:\n" +
           triggerButtonTable() +
           "\n"
           "A mistake stops the script at its line with exit status 2.\n";
}

// A closed standard input has no script to give, and its descriptor would be
// reused by the first file opened; a terminal would wait for a script typed by
// hand that nobody means to type.
bool standardInputHoldsAScript() { return ::fcntl(STDIN_FILENO, F_GETFD) != -1 && ::isatty(STDIN_FILENO) == 0; }

// ": why" when the system gave a reason, in English as the message is.
std::string reason(int error) { return error == 0 ? std::string() : ": " + kovarex::gif::systemReason(error); }

// Standard error carries the script's errors and warnings and nothing else: Qt's
// debug output and warnings about the headless platform are left out.
void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // A fatal message still ends the program: Qt aborts after this handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// A closed standard output would go to the first file opened, and a dump would
// end up inside a picture; /dev/null opened for reading holds its place, and a
// write to it fails as a write to a closed output does.
void holdAClosedStandardOutput() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1) return;
    const int fd = ::open("/dev/null", O_RDONLY);
    if (fd < 0 || fd == STDOUT_FILENO) return;
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

// The usage or the version, which a full disk or a closed output may lose.
int printOnStandardOutput(std::string_view text) {
    errno = 0;
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "kovarex-scenario: cannot write standard output" << reason(errno) << "\n";
    return kScriptError;
}

int play(std::istream& script, kovarex::scenario::ScenarioRunner& runner, bool quiet) {
    kovarex::scenario::ScriptLines lines(script);
    for (std::string line; lines.next(line);) {
        const kovarex::scenario::ParsedLine parsed = kovarex::scenario::parseLine(line);
        kovarex::scenario::Outcome outcome{parsed.error, {}, {}};
        if (outcome.error.empty() && parsed.command) outcome = runner.run(*parsed.command);
        if (!outcome.error.empty()) {
            std::cerr << "line " << lines.number() << ": " << outcome.error << '\n';
            return kScriptError;
        }
        if (!outcome.warning.empty()) std::cerr << "line " << lines.number() << ": warning: " << outcome.warning << '\n';
        if (!outcome.wrote.empty() && !quiet) std::cerr << outcome.wrote << '\n';
    }
    if (lines.tooLong()) {
        std::cerr << "line " << lines.number() << ": longer than " << kovarex::scenario::kMaxLineBytes << " bytes\n";
        return kScriptError;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    holdAClosedStandardOutput();
    // Past a file-size limit a write then fails with a reason the message can
    // give, and the temporary file goes, instead of the program dying mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
    bool quiet = false;
    std::vector<std::string_view> scripts;
    for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (argument == "--help" || argument == "-h") return printOnStandardOutput(usage());
        if (argument == "--version") return printOnStandardOutput("kovarex-scenario " + std::string(kovarex::kVersion) + "\n");
        if (argument == "-q") {
            quiet = true;
        } else if (argument.starts_with('-') && argument != "-") {
            std::cerr << "kovarex-scenario: unknown option " << kovarex::scenario::quoted(argument) << "\n" << kSynopsis;
            return kScriptError;
        } else {
            scripts.push_back(argument);
        }
    }
    if (scripts.size() > 1) {
        std::cerr << usage();
        return kScriptError;
    }
    const bool fromStandardInput = scripts.empty() || scripts[0] == "-";
    std::ifstream file;
    if (!fromStandardInput) {
        const std::string name(scripts[0]);
        std::error_code ignored;
        if (std::filesystem::is_directory(name, ignored)) {
            std::cerr << "kovarex-scenario: '" << name << "' is a folder, not a script\n";
            return kScriptError;
        }
        errno = 0;
        file.open(name);
        if (!file) {
            std::cerr << "kovarex-scenario: cannot read '" << name << "'" << reason(errno) << "\n";
            return kScriptError;
        }
    } else if (scripts.empty() && !standardInputHoldsAScript()) {
        std::cerr << usage();
        return kScriptError;
    } else if (::fcntl(STDIN_FILENO, F_GETFD) == -1) {
        std::cerr << "kovarex-scenario: cannot read standard input" << reason(errno) << "\n";
        return kScriptError;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalMessages);
    // The script's name is not for Qt to interpret.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    kovarex::prepareApplication(app);

    // Czech whatever the user's locale, so that the same script gives the
    // same dumps and pictures everywhere; `lang` shows another.
    kovarex::texts::setLanguage(kovarex::texts::czech());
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
    return play(fromStandardInput ? std::cin : static_cast<std::istream&>(file), runner, quiet);
}
