#include "file_name.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "modes/selector_look.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

// A file name is made of a-z, 0-9 and hyphens alone: such a name survives
// every file system, archive, mail and upload a picture travels through, and
// reads the same in every one of them. Every Latin letter with a diacritic of
// Latin-1 Supplement and Latin Extended-A (U+00C0 to U+017F), which between
// them hold the letters of the languages written in Latin script across
// Europe, is written as its base letter, or as the letters it stands for
// ("ß" -> "ss", "æ" -> "ae", "þ" -> "th"); upper and lower case alike. An empty
// row is no letter (× and ÷).
constexpr char32_t kFirstFolded = 0x00C0;
constexpr std::array<std::string_view, 0x0180 - kFirstFolded> kFolded{
    // U+00C0 ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00D0 ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
    // U+00E0 àáâãäåæçèéêëìíîï
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // U+00F0 ðñòóôõö÷øùúûüýþÿ
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // U+0100 ĀāĂăĄąĆćĈĉĊċČčĎď
    "a", "a", "a", "a", "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",
    // U+0110 ĐđĒēĔĕĖėĘęĚěĜĝĞğ
    "d", "d", "e", "e", "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",
    // U+0120 ĠġĢģĤĥĦħĨĩĪīĬĭĮį
    "g", "g", "g", "g", "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",
    // U+0130 İıĲĳĴĵĶķĸĹĺĻļĽľĿ
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",
    // U+0140 ŀŁłŃńŅņŇňŉŊŋŌōŎŏ
    "l", "l", "l", "n", "n", "n", "n", "n", "n", "n", "ng", "ng", "o", "o", "o", "o",
    // U+0150 ŐőŒœŔŕŖŗŘřŚśŜŝŞş
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",
    // U+0160 ŠšŢţŤťŦŧŨũŪūŬŭŮů
    "s", "s", "t", "t", "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",
    // U+0170 ŰűŲųŴŵŶŷŸŹźŻżŽžſ
    "u", "u", "u", "u", "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",
};

// The few Latin letters beyond those blocks that a language writes where the
// blocks have a look-alike: Romanian's comma-below s and t, and the capital ß.
constexpr std::pair<char32_t, std::string_view> kFoldedBeyond[]{
    {0x0218, "s"}, {0x0219, "s"}, {0x021A, "t"}, {0x021B, "t"}, {0x1E9E, "ss"},
};

// Any other letter, of the Greek or the Cyrillic script for one, has no single
// spelling in a-z (each language transliterates it its own way), so it parts
// the words as a space does; a caption left with no word at all is left out of
// the name, which then says only when it was made. The combining accents
// (U+0300 to U+036F) that a decomposed caption writes after its base letter
// are dropped, so that its words stay whole.
constexpr char32_t kFirstCombining = 0x0300;
constexpr char32_t kLastCombining = 0x036F;

// A byte that starts no UTF-8 sequence, or one cut short or spelt longer than
// its code point needs, stands for itself.
constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

// The code point at the front of `text`, and how many bytes it takes.
std::pair<char32_t, size_t> frontCodePoint(std::string_view text) {
    // The least code point of a sequence of 2, 3 or 4 bytes.
    constexpr char32_t kLeast[]{0, 0, 0x80, 0x800, 0x10000};
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return {first, 1};
    const size_t length = (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : (first & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > text.size()) return {kNoCodePoint, 1};
    char32_t c = first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {kNoCodePoint, 1};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    if (c < kLeast[length] || c > 0x10FFFF) return {kNoCodePoint, 1};
    return {c, length};
}

// How a file name writes the letter, in a-z and 0-9: nothing when it is none
// that it writes.
constexpr std::string_view kPlain = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string_view plainSpelling(char32_t c) {
    if (c >= '0' && c <= '9') return kPlain.substr(c - '0', 1);
    if (c >= 'a' && c <= 'z') return kPlain.substr(10 + (c - 'a'), 1);
    if (c >= 'A' && c <= 'Z') return kPlain.substr(10 + (c - 'A'), 1);
    if (c >= kFirstFolded && c - kFirstFolded < kFolded.size()) return kFolded[c - kFirstFolded];
    for (const auto& [letter, plain] : kFoldedBeyond)
        if (letter == c) return plain;
    return {};
}

}  // namespace

std::string fileNameWord(std::string_view caption) {
    std::string word;
    bool gap = false;
    while (!caption.empty()) {
        const auto [c, length] = frontCodePoint(caption);
        caption.remove_prefix(length);
        if (c >= kFirstCombining && c <= kLastCombining) continue;
        const std::string_view letters = plainSpelling(c);
        if (letters.empty()) {
            gap = !word.empty();
            continue;
        }
        if (gap) word += '-';
        gap = false;
        word += letters;
    }
    return word;
}

std::string proposedFileName(const Form& form, const WallClock& time, std::string_view extension) {
    return proposedFileName(form, activeSelector(form), time, extension);
}

std::string proposedFileName(const Form& form, ElementId mode, const WallClock& time, std::string_view extension) {
    std::string name = "kovarex";
    if (mode != ElementId::None)
        if (const std::string word = fileNameWord(texts::tr(form[mode].caption())); !word.empty()) name += '-' + word;
    std::array<char, 80> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "-%04d-%02d-%02d-%02d-%02d.", time.year, time.month, time.day, time.hour,
                  time.minute);
    return name + stamp.data() + std::string(extension);
}

}  // namespace kovarex
