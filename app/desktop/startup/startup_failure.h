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

// The device pixel ratios the window is drawn at: beyond them its sizes
// overflow or its pictures take gigabytes (QT_SCALE_FACTOR=0, nan or 1000).
inline constexpr double kLowestRatio = 0.25;
inline constexpr double kHighestRatio = 8;

// The one line to print instead of opening the window at the device pixel
// ratio `ratio`; empty when the window can be drawn at it.
std::string ratioFailureLine(double ratio);

}  // namespace kovarex
