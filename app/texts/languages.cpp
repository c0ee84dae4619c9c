#include "languages.h"

#include <algorithm>

#include "marker.h"

namespace kovarex::texts {

std::span<const Language> languages() { return catalogues(); }

const Language& czech() { return catalogues().front(); }

const Language* languageFromCode(std::string_view code) {
    // Only the language part of a locale name counts: a country, an encoding or
    // a variant after it is read past.
    const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
    for (const Language& l : languages())
        if (l.code == language) return &l;
    return nullptr;
}

std::string_view lookUp(const Language& language, std::string_view czech) {
    const auto at = std::lower_bound(language.entries.begin(), language.entries.end(), czech,
                                     [](const Entry& e, std::string_view c) { return e.czech < c; });
    return at != language.entries.end() && at->czech == czech ? at->text : czech;
}

std::string_view ownName(const Language& language) {
    // TRANSLATORS: not the word "Czech" but the name of your own language,
    // written in it ("English", "Deutsch"): the list of languages shows it.
    return lookUp(language, N_("Čeština"));
}

std::string languageCodes() {
    std::string codes;
    for (const Language& language : languages()) codes.append(codes.empty() ? "" : ", ").append(language.code);
    return codes;
}

}  // namespace kovarex::texts
