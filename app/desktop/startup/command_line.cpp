#include "command_line.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <vector>

#include "version.h"
#include "session/pace.h"
#include "session/tools.h"
#include "desktop/window/zoom.h"
#include "modes/mode_words.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

using texts::N_;

constexpr int kBadCommandLine = 2;

// What an option's value is wrong with, as a mistake's text: empty when right.
using Why = std::string_view;

// A list of the values an option takes, as the help and a mistake name them.
template <typename Values, typename Word>
std::string listed(const Values& values, Word word) {
    std::string text;
    for (const auto& value : values) text.append(text.empty() ? "" : ", ").append(word(value));
    return text;
}

// "a, b or c": the last of the values a choice from all of them.
template <typename Values, typename Word>
std::string alternatives(const Values& values, Word word) {
    const std::string head = listed(std::span(values).first(values.size() - 1), word);
    // TRANSLATORS: the last of a list of values an option takes, as in "1, 2 or 4".
    return texts::arg(texts::tr(N_("%1 nebo %2")), {head, word(values.back())});
}

// "plus, minus, ... or divider": the words of the modes, the column's selectors
// from top to bottom.
std::string modeWords() {
    return alternatives(kModeWords, [](const ModeWord& m) { return std::string(m.word); });
}

// "1, 2 or 4": how many times slower the speeds play.
std::string speedValues() {
    return alternatives(session::Pace::kSpeeds, [](const session::Pace::Speed& s) { return std::to_string(s.slowdown); });
}

// An option of the program, its help and value name in Czech. `set` records it
// (with its value, for an option that takes one) and returns what is wrong with
// it, or nothing. In the help, %1 stands for the language codes, %2 for the mode
// words and %3 for the speeds.
struct Option {
    std::string_view name;
    std::string_view shortName;  // empty when there is none
    std::string_view valueName;  // empty for a switch
    std::string_view help;
    // An option of the program's own; none for an option of a lesson.
    Why (*set)(CommandLine&, std::string_view value) = nullptr;
    // An option of a lesson is read by the lesson's rule for this key, and
    // `refused` is what the mistake says when the rule refuses its value.
    std::string_view lesson = {};
    std::string_view refused = {};
};

// What a lesson's switch (--run, --explain) says of a value it does not take:
// it stands alone, or says yes as a link's may (--run=1).
constexpr std::string_view kFlagRefused = N_("volba „%5“ přijímá jen 1, yes nebo true");

constexpr std::array kOptions{
    Option{"--help", "-h", "", N_("vypíše tuto nápovědu a skončí"),
           [](CommandLine& c, std::string_view) { c.help = true; return Why(); }},
    Option{"--version", "", "", N_("vypíše verzi a skončí"),
           [](CommandLine& c, std::string_view) { c.version = true; return Why(); }},
    Option{"--zoom", "", "N", N_("zobrazí okno N-krát větší (1, 2 nebo 3), fit: co se vejde"), nullptr, "zoom",
           N_("--zoom přijímá 1, 2, 3 nebo fit, ne „%1“")},
    Option{"--fullscreen", "", "", N_("vyplní obrazovku v největším zvětšení, které se vejde"),
           [](CommandLine& c, std::string_view) { c.fullScreen = true; return Why(); }},
    // TRANSLATORS: KÓD is the value's name in the help, as in "--lang KÓD".
    Option{"--lang", "", N_("KÓD"), N_("zobrazí program v jazyce KÓD (%1)"), nullptr, "lang",
           // TRANSLATORS: %2 is the list of the codes, %1 what was given instead.
           N_("--lang přijímá %2, ne „%1“")},
    Option{"--explain", "", "", N_("pod obvodem vysvětluje, co se děje (F2 vysvětlení přepíná)"), nullptr, "explain",
           kFlagRefused},
    // TRANSLATORS: SLOVO is the value's name in the help, as in "--mode SLOVO".
    Option{"--mode", "", N_("SLOVO"), N_("začne v režimu, který SLOVO jmenuje (%2)"), nullptr, "mode",
           // TRANSLATORS: %3 is the list of the mode words, %1 what was given instead.
           N_("--mode přijímá %3, ne „%1“")},
    Option{"--run", "", "", N_("hned stiskne START (po volbě --mode)"), nullptr, "run", kFlagRefused},
    Option{"--speed", "", "N", N_("hraje N-krát pomaleji (%3)"), nullptr, "speed",
           // TRANSLATORS: %4 is the list of the speeds, %1 what was given instead.
           N_("--speed přijímá %4, ne „%1“")},
    Option{"--contrast", "", "", N_("kreslí obvod ve vysokém kontrastu, i do obrázků a GIFů"), nullptr, "contrast",
           kFlagRefused},
    Option{"--sound", "", "", N_("zvukem ohlásí změnu výstupu a spouštěcí impuls"), nullptr, "sound", kFlagRefused},
    Option{"--scope", "", "", N_("pod programem ukáže osciloskop (O ho přepíná)"), nullptr, "scope", kFlagRefused},
    Option{"--loop", "", "", N_("pod programem ukáže hysterezní smyčku tvarovače"), nullptr, "loop", kFlagRefused},
    // TRANSLATORS: HODNOTY is the value's name in the help, as in "--signal HODNOTY".
    Option{"--signal", "", N_("HODNOTY"), N_("nastaví vstupní signál osciloskopu, např. Um:4,Un:0.5,seed:7"), nullptr,
           "signal", N_("--signal přijímá JMÉNO:ČÍSLO oddělené čárkami (Um, U0, f, Un, seed, fd), ne „%1“")},
    Option{"--logic", "", "", N_("napíše do obvodu Q a Q̄ a který vstup nastavuje a který nuluje"), nullptr, "logic",
           kFlagRefused},
    Option{"--values", "", "", N_("ukáže u voltmetrů napětí a u součástek proudy podle modelu obvodu (V přepíná)"),
           nullptr, "values", kFlagRefused},
    Option{"--slow-switch", "", "", N_("každé překlopení přehraje zpomaleně, jak ho spočítá model obvodu"), nullptr,
           "slowswitch", kFlagRefused},
    // TRANSLATORS: NÁZEV=HODNOTA is the value's name in the help, as in "--set R2=47k".
    Option{"--set", "", N_("NÁZEV=HODNOTA"), N_("změní hodnotu součástky v pokusu, např. R2=47k nebo beta=30 (i vícekrát)"),
           nullptr, "set", N_("--set přijímá NÁZEV=HODNOTA s hodnotou v rozsahu součástky (Ucc 0–15 V, R2 1k–100k, beta 5–500…), ne „%1“")},
    // TRANSLATORS: ZÁVADA is the value's name in the help, as in "--fault ZÁVADA".
    Option{"--fault", "", N_("ZÁVADA"), N_("vloží do pokusu závadu, např. open-R3, short-R1, be-open-T1, ce-short-T2, missing-CIN1"),
           nullptr, "fault", N_("--fault přijímá DRUH-SOUČÁSTKA (open-R3, ce-short-T1, missing-CIN2…) nebo none, ne „%1“")},
    Option{"--hide-fault", "", "", N_("závada z --fault působí, ale program ji nikde nejmenuje"), nullptr, "hidden",
           kFlagRefused},
    // TRANSLATORS: SADA is the value's name in the help, as in "--tasks SADA"; flip-flop, schmitt and
    // why-memory are names of the program's sets and stay as they are.
    Option{"--tasks", "", N_("SADA"), N_("otevře úlohy: sadu flip-flop, schmitt nebo why-memory, nebo soubor učitele"),
           nullptr, "tasks", N_("--tasks přijímá název sady nebo cestu k souboru, ne „%1“")},
};

// The value of an option, recorded: what is wrong with it, or nothing.
Why setOption(const Option& option, CommandLine& c, std::string_view value) {
    if (option.lesson.empty()) return option.set(c, value);
    return session::lessonKey(option.lesson)->read(c.lesson, value) ? Why() : option.refused;
}

// A switch of a lesson may still be given a value, as a link's flags may.
bool takesAttachedValue(const Option& option) {
    return !option.lesson.empty() && session::lessonKey(option.lesson)->value == session::LessonValue::Flag;
}

// Qt's own options, which its application object takes out of argv. Qt also
// accepts them with two dashes, and only the style options as -name=value.
enum class QtValue { None, Next, NextOrAttached };

struct QtOption {
    std::string_view name;
    QtValue value;
    std::string CommandLine::*noted = nullptr;
};

constexpr std::array kQtOptions{
    QtOption{"-platform", QtValue::Next, &CommandLine::platform},
    QtOption{"-display", QtValue::Next, &CommandLine::display},
    QtOption{"-platformpluginpath", QtValue::Next},
    QtOption{"-platformtheme", QtValue::Next},
    QtOption{"-plugin", QtValue::Next},
    QtOption{"-qwindowgeometry", QtValue::Next},
    QtOption{"-geometry", QtValue::Next},
    QtOption{"-qwindowtitle", QtValue::Next},
    QtOption{"-title", QtValue::Next},
    QtOption{"-qwindowicon", QtValue::Next},
    QtOption{"-icon", QtValue::Next},
    QtOption{"-name", QtValue::Next},
    QtOption{"-session", QtValue::Next},
    QtOption{"-style", QtValue::NextOrAttached},
    QtOption{"-stylesheet", QtValue::NextOrAttached},
    QtOption{"-reverse", QtValue::None},
    QtOption{"-widgetcount", QtValue::None},
    QtOption{"-nograb", QtValue::None},
    QtOption{"-dograb", QtValue::None},
};

// The first mistake is the one named; the options after it are still read, so
// that a --lang later on the line gives the message in its language.
void mistake(CommandLine& c, std::string_view what, std::string_view mistaken, std::string_view option = {}) {
    if (!c.mistake.empty()) return;
    c.mistake = what;
    c.mistaken = mistaken;
    c.mistakenOption = option;
}

// The width of a UTF-8 text in a terminal's columns, for the accents of the
// value names.
size_t columns(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

const Option* programOption(std::string_view name) {
    for (const Option& o : kOptions)
        if (name == o.name || (!o.shortName.empty() && name == o.shortName)) return &o;
    return nullptr;
}

const QtOption* qtOption(std::string_view name) {
    if (name.starts_with("--")) name.remove_prefix(1);
    for (const QtOption& o : kQtOptions)
        if (name == o.name) return &o;
    return nullptr;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with('-') || argument == "-") {
            mistake(result, N_("nečekaný argument „%1“"), argument);
            continue;
        }
        // --name=value is the same as --name value.
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const std::optional<std::string_view> attached =
            equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
        const auto nextValue = [&]() -> std::optional<std::string_view> {
            if (attached) return attached;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };

        if (const Option* option = programOption(name)) {
            const bool takesValue = !option->valueName.empty();
            if (!takesValue && attached && !takesAttachedValue(*option)) {
                mistake(result, N_("volba „%1“ nepřijímá hodnotu"), name);
                continue;
            }
            const std::optional<std::string_view> value =
                takesValue ? nextValue() : std::optional(attached.value_or(std::string_view()));
            if (!value) {
                mistake(result, N_("volba „%1“ potřebuje hodnotu"), name);
            } else if (const Why why = setOption(*option, result, *value); !why.empty()) {
                mistake(result, why, *value, name);
            }
        } else if (const QtOption* qt = qtOption(name); qt && (!attached || qt->value == QtValue::NextOrAttached)) {
            if (qt->value == QtValue::None) continue;
            const std::optional<std::string_view> value = nextValue();
            if (!value) mistake(result, N_("volba „%1“ potřebuje hodnotu"), name);
            else if (qt->noted != nullptr) result.*(qt->noted) = *value;
        } else {
            // Qt takes -platform=NAME for no option of its own: name all of it.
            mistake(result, N_("neznámá volba „%1“"), qtOption(name) ? argument : name);
        }
    }
    return result;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parseCommandLine(arguments);
}

std::string mistakeLine(const CommandLine& commandLine) {
    if (commandLine.mistake.empty()) return {};
    const std::string what =
        texts::arg(texts::tr(commandLine.mistake), {commandLine.mistaken, texts::languageCodes(), modeWords(),
                                                    speedValues(), std::string(commandLine.mistakenOption)});
    return texts::arg(texts::tr("kovarex: %1; viz „kovarex --help“"), {what});
}

std::string helpText() {
    std::string text(texts::tr("Použití: kovarex [VOLBA]...\n"
                               "Animuje klopný obvod se dvěma tranzistory: kudy teče proud, napětí na\n"
                               "kolektorech a který tranzistor vede, při šesti způsobech buzení obvodu.\n"
                               "\n"));
    constexpr size_t kColumn = 22;
    const std::string codes = texts::languageCodes();
    const std::string modes = modeWords();
    const std::string speeds = speedValues();
    for (const Option& o : kOptions) {
        std::string left = "  ";
        left.append(o.shortName).append(o.shortName.empty() ? "    " : ", ").append(o.name);
        if (!o.valueName.empty()) left.append(" ").append(texts::tr(o.valueName));
        left.append(std::max(kColumn, columns(left) + 2) - columns(left), ' ');
        text.append(left).append(texts::arg(texts::tr(o.help), {codes, modes, speeds})).append("\n");
    }
    text += texts::tr("\n"
                      "„kovarex --mode shaper --run --speed 2“ otevře tutéž lekci jako odkaz\n"
                      "?mode=shaper&run&speed=2 prohlížečové verze.\n"
                      "\n"
                      "Volby samotného Qt, například -platform NÁZEV a -display NÁZEV, dostane Qt.\n"
                      "Program potřebuje displej; bez něj jej spusťte pod xvfb-run.\n");
    // The controls' keys as the session's table gives them.
    const auto keyOf = [](session::Tool tool) { return std::string(session::toolDef(tool).keys); };
    // TRANSLATORS: %1 and %2 are the keys of the first and the last mode (1, 6), %3 the key of START/STOP, %4
    // and %5 those of the upper and the lower trigger button.
    text += texts::arg(texts::tr(N_("\n"
                                    "Klávesy: %1 až %2 zvolí režim v pořadí sloupce, %3 je START/STOP, %4 a %5\n"
                                    "stisknou horní a dolní tlačítko; Tab přechází mezi tlačítky, mezerník nebo\n"
                                    "Enter stiskne to vybrané.\n")),
                       {keyOf(session::Tool::ModePlus), keyOf(session::Tool::ModeDivider), keyOf(session::Tool::StartStop),
                        keyOf(session::Tool::UpperButton), keyOf(session::Tool::LowerButton)});
    return text;
}

bool speaksALanguage(const CommandLine& commandLine) {
    return !commandLine.version || commandLine.help || !commandLine.mistake.empty();
}

std::optional<int> answerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (!commandLine.mistake.empty()) {
        err << mistakeLine(commandLine) << '\n';
        return kBadCommandLine;
    }
    if (commandLine.help) {
        out << helpText();
        return 0;
    }
    if (commandLine.version) {
        out << "kovarex " << kVersion << '\n';
        return 0;
    }
    return std::nullopt;
}

}  // namespace kovarex
