/*
 * Builds the name a picture is offered under: a fixed stem, the caption of each selector that
 * looks pressed, and the time to the minute. Captions pass through fileNameWord, which leaves only
 * a-z, 0-9 and single hyphens. The mode is read from the panels' colours, so the form must already
 * show it.
 */
#include "file_name.h"

#include <array>
#include <cstdio>
#include <utility>

#include "modes/mode_table.h"
#include "modes/selector_look.h"

namespace kovarex {

namespace {

// The accented letters of Czech, each with the letter it is written as in a
// file name. Upper and lower case alike.
constexpr std::array<std::pair<std::string_view, char>, 30> kPlainLetters{{
    {"á", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ň", 'n'}, {"ó", 'o'},
    {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'},
    {"Á", 'a'}, {"Č", 'c'}, {"Ď", 'd'}, {"É", 'e'}, {"Ě", 'e'}, {"Í", 'i'}, {"Ň", 'n'}, {"Ó", 'o'},
    {"Ř", 'r'}, {"Š", 's'}, {"Ť", 't'}, {"Ú", 'u'}, {"Ů", 'u'}, {"Ý", 'y'}, {"Ž", 'z'},
}};

bool isPlain(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string fileNameWord(std::string_view caption) {
    std::string word;
    bool gap = false;
    while (!caption.empty()) {
        char letter = caption.front();
        // A listed accented letter takes several UTF-8 bytes and is removed whole; an unlisted one
        // goes byte by byte, and its bytes merge into one gap.
        size_t length = 1;
        for (const auto& [accented, plain] : kPlainLetters)
            if (caption.starts_with(accented)) {
                letter = plain;
                length = accented.size();
            }
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        caption.remove_prefix(length);
        // Anything else, a space or a letter from elsewhere, parts the words.
        if (!isPlain(letter)) {
            // The hyphen waits for the next plain letter, so separators at either end or in a row
            // leave no extra ones: " a  b " gives "a-b".
            gap = !word.empty();
            continue;
        }
        if (gap) word += '-';
        gap = false;
        word += letter;
    }
    return word;
}

std::string proposedFileName(const Form& form, const WallClock& time, std::string_view extension) {
    std::string name = "kovarex";
    for (ElementId selector : kSelectors)
        if (isActive(form, selector)) name += '-' + fileNameWord(form[selector].caption());
    std::array<char, 80> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "-%04d-%02d-%02d-%02d-%02d.", time.year, time.month, time.day, time.hour,
                  time.minute);
    return name + stamp.data() + std::string(extension);
}

}  // namespace kovarex
