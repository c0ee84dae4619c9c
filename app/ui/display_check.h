#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kovarex {

// Looks up an environment variable; empty when it is unset.
using EnvironmentLookup = std::function<std::string(std::string_view)>;

// The one line to print when the program cannot open a window: no X11 or
// Wayland display and no Qt platform chosen by hand. Empty when a display is
// there. Checked before the toolkit starts, because the toolkit aborts with a
// core dump when it finds no display.
std::optional<std::string> missingDisplayMessage(const EnvironmentLookup& env, std::string_view program);

// The same against the process environment.
std::optional<std::string> missingDisplayMessage(std::string_view program);

}  // namespace kovarex
