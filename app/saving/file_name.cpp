#include "file_name.h"

#include <array>
#include <cstdio>
#include <utility>

#include "modes/selector_look.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

// The letters of the program's languages that a file name writes otherwise,
// each as it is written there: without its accent, upper and lower case alike.
constexpr std::pair<std::string_view, std::string_view> kPlainLetters[]{
    // Czech and Slovak
    {"á", "a"}, {"ä", "a"}, {"č", "c"}, {"ď", "d"}, {"é", "e"}, {"ě", "e"}, {"í", "i"}, {"ĺ", "l"}, {"ľ", "l"},
    {"ň", "n"}, {"ó", "o"}, {"ô", "o"}, {"ŕ", "r"}, {"ř", "r"}, {"š", "s"}, {"ť", "t"}, {"ú", "u"}, {"ů", "u"},
    {"ý", "y"}, {"ž", "z"},
    {"Á", "a"}, {"Ä", "a"}, {"Č", "c"}, {"Ď", "d"}, {"É", "e"}, {"Ě", "e"}, {"Í", "i"}, {"Ĺ", "l"}, {"Ľ", "l"},
    {"Ň", "n"}, {"Ó", "o"}, {"Ô", "o"}, {"Ŕ", "r"}, {"Ř", "r"}, {"Š", "s"}, {"Ť", "t"}, {"Ú", "u"}, {"Ů", "u"},
    {"Ý", "y"}, {"Ž", "z"},
    // Polish
    {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ś", "s"}, {"ź", "z"}, {"ż", "z"},
    {"Ą", "a"}, {"Ć", "c"}, {"Ę", "e"}, {"Ł", "l"}, {"Ń", "n"}, {"Ś", "s"}, {"Ź", "z"}, {"Ż", "z"},
    // German
    {"ö", "o"}, {"ü", "u"}, {"ß", "ss"}, {"Ö", "o"}, {"Ü", "u"}, {"ẞ", "ss"},
};

bool isPlain(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string fileNameWord(std::string_view caption) {
    std::string word;
    bool gap = false;
    while (!caption.empty()) {
        std::string_view letters = caption.substr(0, 1);
        size_t length = 1;
        for (const auto& [accented, plain] : kPlainLetters)
            if (caption.starts_with(accented)) {
                letters = plain;
                length = accented.size();
            }
        caption.remove_prefix(length);
        for (char letter : letters) {
            if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
            // Anything else, a space or a letter from elsewhere, parts the words.
            if (!isPlain(letter)) {
                gap = !word.empty();
                continue;
            }
            if (gap) word += '-';
            gap = false;
            word += letter;
        }
    }
    return word;
}

std::string proposedFileName(const Form& form, const WallClock& time, std::string_view extension) {
    std::string name = "kovarex";
    if (const ElementId mode = activeSelector(form); mode != ElementId::None)
        name += '-' + fileNameWord(texts::tr(form[mode].caption()));
    std::array<char, 80> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "-%04d-%02d-%02d-%02d-%02d.", time.year, time.month, time.day, time.hour,
                  time.minute);
    return name + stamp.data() + std::string(extension);
}

}  // namespace kovarex
