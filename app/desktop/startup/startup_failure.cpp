/*
 * Turns the messages the toolkit logged during a failed start into one line in the current
 * language. The log is searched for known causes from the most specific to the least, and the
 * first one found decides the line; if none is found, the last message is quoted. The helpers pass
 * around views into the log's own strings, so the log must outlive the call, while the returned
 * line is a string of its own. A separate check words the refusal of a pixel ratio outside the
 * drawable range.
 */
#include "startup_failure.h"

#include <array>
#include <cstdio>
#include <optional>

#include "texts/translation.h"

namespace kovarex {

namespace {

// The toolkit's words, as Qt 6 logs them.
constexpr std::string_view kX11Category = "qt.qpa.xcb";
// These texts are compared literally, so a message worded otherwise falls through to the later,
// more general cases.
constexpr std::string_view kNoConnection = "could not connect to display";
constexpr std::string_view kPluginCategory = "qt.qpa.plugin";
constexpr std::string_view kPluginNotFound = "Could not find the Qt platform plugin";
constexpr std::string_view kPluginFailed = "Could not load the Qt platform plugin";
constexpr std::string_view kAvailable = "Available platform plugins are: ";

using texts::arg;
using texts::tr;

std::string hint(std::string_view program) {
    return arg(tr("; spusťte jej v sezení pracovní plochy nebo pod xvfb-run: xvfb-run %1"), {program});
}

// A ratio as the user would write it: 0.25, 8, nan.
std::string number(double value) {
    // %g keeps six significant digits, so even the longest double, such as -1.79769e+308, fits
    // with its terminator.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%g", value);
    return text.data();
}

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \n");
    if (first == std::string_view::npos) return {};
    // A character to keep exists by now, so the second search cannot fail: " :0\n" has first 1 and
    // last 2, giving length 2.
    return s.substr(first, s.find_last_not_of(" \n") - first + 1);
}

// The text after `prefix` of the first message of `category` that starts with it.
std::optional<std::string_view> after(std::span<const StartupMessage> log, std::string_view category,
                                      std::string_view prefix) {
    for (const StartupMessage& m : log)
        if (m.category == category && std::string_view(m.text).starts_with(prefix))
            return std::string_view(m.text).substr(prefix.size());
    return std::nullopt;
}

// The first "quoted" word of a text.
std::string_view quoted(std::string_view text) {
    // A missing opening or closing quote gives an empty view, and the caller's line then shows an
    // empty name.
    const size_t open = text.find('"');
    const size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return text.substr(open + 1, close - open - 1);
}

// "minimal, offscreen, xcb" from the toolkit's closing message, or empty.
std::string_view availablePlugins(std::span<const StartupMessage> log) {
    // No category is asked for here: the list is looked for anywhere in a message's text.
    for (const StartupMessage& m : log) {
        const size_t at = m.text.find(kAvailable);
        if (at == std::string::npos) continue;
        const std::string_view list = trimmed(std::string_view(m.text).substr(at + kAvailable.size()));
        return list.ends_with('.') ? list.substr(0, list.size() - 1) : list;
    }
    return {};
}

}  // namespace

std::string startupFailureLine(std::span<const StartupMessage> log, std::string_view program) {
    // This goes before the plugin cases because Qt, after a failed X connection, also logs that
    // the plugin could not be loaded, which would hide the display's name.
    if (const auto display = after(log, kX11Category, kNoConnection)) {
        const std::string_view name = trimmed(*display);
        if (name.empty()) return std::string(tr("kovarex: nenalezen žádný displej")) + hint(program);
        return arg(tr("kovarex: displej „%1“ nelze otevřít"), {name}) + hint(program);
    }
    if (const auto plugin = after(log, kPluginCategory, kPluginNotFound)) {
        std::string line = arg(tr("kovarex: zásuvný modul platformy Qt „%1“ nelze načíst"), {quoted(*plugin)});
        if (const std::string_view available = availablePlugins(log); !available.empty())
            line += arg(tr("; nainstalované jsou %1"), {available});
        return line;
    }
    if (const auto plugin = after(log, kPluginCategory, kPluginFailed))
        return arg(tr("kovarex: zásuvný modul platformy Qt „%1“ se nepodařilo spustit"), {quoted(*plugin)}) +
               hint(program);
    const std::string_view last = log.empty() ? std::string_view() : trimmed(log.back().text);
    // Only the first line of the message is kept; without a newline, find gives npos and substr
    // keeps it whole.
    return arg(tr("kovarex: okenní systém se nepodařilo spustit: %1"), {last.substr(0, last.find('\n'))});
}

// Both limits are accepted: 0.25 and 8 give an empty string, 8.5 gives the line.
std::string ratioFailureLine(double ratio) {
    // Written so that nan, which compares false, is refused too.
    if (ratio >= kLowestRatio && ratio <= kHighestRatio) return {};
    // TRANSLATORS: %1 is the ratio the toolkit was given, %2 and %3 the range the program draws at.
    return arg(tr("kovarex: poměr pixelů obrazovky %1 leží mimo rozsah %2 až %3; nastavte QT_SCALE_FACTOR v tomto "
                  "rozsahu"),
               {number(ratio), number(kLowestRatio), number(kHighestRatio)});
}

}  // namespace kovarex
