/*
 * Decides from three environment variables, read through a replaceable lookup, whether to report a
 * missing display.
 */
#include "display_check.h"

#include <cstdlib>

namespace kovarex {

std::optional<std::string> missingDisplayMessage(const EnvironmentLookup& env, std::string_view program) {
    // One non-empty variable is enough; whether the display answers is not tested.
    for (std::string_view variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!env(variable).empty()) return std::nullopt;
    return "kovarex: no display found; run it in a desktop session or under xvfb-run: xvfb-run " +
           std::string(program);
}

std::optional<std::string> missingDisplayMessage(std::string_view program) {
    return missingDisplayMessage(
        [](std::string_view name) {
            // getenv needs a terminating null, which a string_view does not promise.
            const char* value = std::getenv(std::string(name).c_str());
            return std::string(value == nullptr ? "" : value);
        },
        program);
}

}  // namespace kovarex
