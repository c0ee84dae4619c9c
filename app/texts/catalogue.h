#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace kovarex::texts {

// One text of a catalogue: the program's Czech and what a language shows for it.
struct Entry {
    std::string_view czech;
    std::string_view text;
};

// A language the program speaks: its code (po/LINGUAS) and its texts sorted by
// their Czech, so that a lookup is a binary search. Czech, the program's own
// language, has no texts: it shows the Czech as it is.
struct Language {
    std::string_view code;
    std::span<const Entry> entries;
};

// Sorts at compile time, so that the build's generated catalogues can list their
// texts in the order of the PO files. By hand: the WebAssembly build's standard
// library has no constexpr sort yet, and a catalogue holds some hundred texts.
template <std::size_t N>
constexpr std::array<Entry, N> sortedByCzech(std::array<Entry, N> entries) {
    for (std::size_t i = 1; i < N; ++i)
        for (std::size_t j = i; j > 0 && entries[j].czech < entries[j - 1].czech; --j)
            std::swap(entries[j], entries[j - 1]);
    return entries;
}

// Every language, Czech first, then those of po/LINGUAS in its order: written by
// the build from the PO files (cmake/embed_texts.cmake).
std::span<const Language> catalogues();

}  // namespace kovarex::texts
