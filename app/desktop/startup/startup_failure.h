#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kovarex {

// A message the toolkit logged while it started: its logging category and text.
struct StartupMessage {
    std::string category;
    std::string text;
};

// The one line to print when the toolkit gave up starting, naming what it
// really tried as its own messages tell: the X display it could not open (or
// that none was named at all), else the platform plugin it could not load or
// start, else the toolkit's last word.
std::string startupFailureLine(std::span<const StartupMessage> log, std::string_view program);

}  // namespace kovarex
