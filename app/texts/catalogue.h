#pragma once

#include <cstddef>
#include <span>
#include <string_view>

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

// A catalogue as the build embeds it: its code and the .mo table that gettext's
// msgfmt compiled from po/CODE.po, byte for byte.
struct CompiledCatalogue {
    std::string_view code;
    std::span<const unsigned char> table;
};

// The catalogues of po/LINGUAS in its order, Czech not among them: written by
// the build (cmake/embed_texts.cmake).
std::span<const CompiledCatalogue> compiledCatalogues();

}  // namespace kovarex::texts
