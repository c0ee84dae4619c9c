#pragma once

#include <string>
#include <string_view>

#include "scene/form.h"

namespace kovarex {

// A moment as the clock on the wall shows it.
struct WallClock {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// A caption as a word of a file name: Latin letters without their accents, in
// lower case, words joined by hyphens ("dělič kmitočtu" -> "delic-kmitoctu",
// "wspólne wejście" -> "wspolne-wejscie"); anything else, letters of other
// scripts too, parts the words (file_name.cpp tells why).
std::string fileNameWord(std::string_view caption);

// The name a picture or a GIF of the form is offered under: what it shows (the
// active mode, in the language the program shows) and when, so that a folder of them sorts by time and says what
// each is, e.g. "kovarex-tvarovac-2026-12-16-10-30.png"; "kovarex" alone before
// the time when no mode is active, or when its caption leaves no word.
std::string proposedFileName(const Form& form, const WallClock& time, std::string_view extension);
// The same for a picture of `mode`, which need not be the one active now
// (a GIF's frames show the mode they were recorded in).
std::string proposedFileName(const Form& form, ElementId mode, const WallClock& time, std::string_view extension);

inline constexpr std::string_view kGifExtension = "gif";

}  // namespace kovarex
