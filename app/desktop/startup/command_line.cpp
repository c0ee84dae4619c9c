#include "command_line.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "version.h"
#include "desktop/window/playback.h"
#include "desktop/window/zoom.h"
#include "modes/mode_words.h"

namespace kovarex {

namespace {

constexpr int kBadCommandLine = 2;

// Pieces put together by appending: GCC 12 warns wrongly about overlapping
// copies in "text" + std::string at -O3.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text.append(piece);
    return text;
}

std::string setZoom(CommandLine& c, std::string_view value) {
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom)
        if (value == std::to_string(zoom)) {
            c.zoom = zoom;
            return {};
        }
    return joined({"--zoom takes 1, 2 or 3, not '", value, "'"});
}

// "a, b or c", from the allowed values in their order.
template <typename Values, typename Word>
std::string choices(const Values& values, Word word) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text.append(i + 1 == values.size() ? " or " : ", ");
        text.append(word(values[i]));
    }
    return text;
}

std::string modeWords() {
    return choices(kModeWords, [](const ModeWord& m) { return std::string(m.word); });
}

std::string setMode(CommandLine& c, std::string_view value) {
    c.mode = selectorOfModeWord(value);
    if (c.mode != ElementId::None) return {};
    return joined({"--mode takes ", modeWords(), ", not '", value, "'"});
}

std::string setSpeed(CommandLine& c, std::string_view value) {
    for (const Playback::Speed& speed : Playback::kSpeeds)
        if (value == std::to_string(speed.slowdown)) {
            c.speed = speed.slowdown;
            return {};
        }
    return joined({"--speed takes ",
                   choices(Playback::kSpeeds, [](const Playback::Speed& s) { return std::to_string(s.slowdown); }),
                   ", not '", value, "'"});
}

// An option of the program. `set` records it (with its value, for an option
// that takes one) and returns what is wrong with it, or nothing.
struct Option {
    std::string_view name;
    std::string_view shortName;  // empty when there is none
    std::string_view valueName;  // empty for a switch
    std::string_view help;
    std::string (*set)(CommandLine&, std::string_view value);
};

constexpr std::array kOptions{
    Option{"--help", "-h", "", "print this help and exit",
           [](CommandLine& c, std::string_view) { c.help = true; return std::string(); }},
    Option{"--version", "", "", "print the version and exit",
           [](CommandLine& c, std::string_view) { c.version = true; return std::string(); }},
    Option{"--zoom", "", "N", "show the window N times as large (1, 2 or 3)", setZoom},
    Option{"--fullscreen", "", "", "fill the screen, at the largest zoom that fits",
           [](CommandLine& c, std::string_view) { c.fullScreen = true; return std::string(); }},
    Option{"--explain", "", "", "explain below the circuit what it does (F2 switches it)",
           [](CommandLine& c, std::string_view) { c.explain = true; return std::string(); }},
    Option{"--mode", "", "WORD", "start in the mode WORD names (see below)", setMode},
    Option{"--run", "", "", "press START at once (after --mode)",
           [](CommandLine& c, std::string_view) { c.run = true; return std::string(); }},
    Option{"--speed", "", "N", "play N times slower than normal (1, 2 or 4)", setSpeed},
};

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

std::string mistake(std::string_view what) { return joined({"kovarex: ", what, "; see 'kovarex --help'"}); }

std::string mistake(std::string_view what, std::string_view quoted, std::string_view after = "") {
    return mistake(joined({what, " '", quoted, "'", after}));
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
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with('-') || argument == "-") {
            result.error = mistake("unexpected argument", argument);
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
            if (!takesValue && attached) {
                result.error = mistake("option", name, " takes no value");
                continue;
            }
            const std::optional<std::string_view> value = takesValue ? nextValue() : std::optional(std::string_view());
            if (!value) result.error = mistake("option", name, " needs a value");
            else if (std::string why = option->set(result, *value); !why.empty()) result.error = mistake(why);
        } else if (const QtOption* qt = qtOption(name); qt && (!attached || qt->value == QtValue::NextOrAttached)) {
            if (qt->value == QtValue::None) continue;
            const std::optional<std::string_view> value = nextValue();
            if (!value) result.error = mistake("option", name, " needs a value");
            else if (qt->noted != nullptr) result.*(qt->noted) = *value;
        } else {
            // Qt takes -platform=NAME for no option of its own: name all of it.
            result.error = mistake("unknown option", qtOption(name) ? argument : name);
        }
    }
    return result;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parseCommandLine(arguments);
}

std::string helpText() {
    std::string text =
        "Usage: kovarex [OPTION]...\n"
        "Animates a two-transistor flip-flop: where current flows, the collector\n"
        "voltages and the conducting transistor, in six ways of driving the circuit.\n\n";
    constexpr size_t kColumn = 22;
    for (const Option& o : kOptions) {
        std::string left = "  ";
        left.append(o.shortName).append(o.shortName.empty() ? "    " : ", ").append(o.name);
        if (!o.valueName.empty()) left.append(" ").append(o.valueName);
        left.resize(std::max(kColumn, left.size() + 2), ' ');
        text.append(left).append(o.help).append("\n");
    }
    text.append("\nWORD is one of ").append(modeWords()).append(
        ",\n"
        "the six selectors of the left column from top to bottom.\n"
        "'kovarex --mode shaper --run --speed 2' opens the same lesson as the\n"
        "browser edition's link ?mode=shaper&run&speed=2.\n");
    text +=
        "\nQt's own options, such as -platform NAME and -display NAME, are passed on to Qt.\n"
        "The program needs a display; without one, run it under xvfb-run.\n";
    return text;
}

std::optional<int> answerWithoutWindow(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (!commandLine.error.empty()) {
        err << commandLine.error << '\n';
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
