#include "languages.h"

#include <algorithm>
#include <vector>

#include "marker.h"
#include "mo_table.h"

namespace kovarex::texts {

namespace {

// Every language with the texts read from its table, once, on first use.
struct Loaded {
    std::vector<std::vector<Entry>> texts;
    std::vector<Language> languages;

    Loaded() {
        const std::span<const CompiledCatalogue> compiled = compiledCatalogues();
        texts.reserve(compiled.size());
        languages.push_back({"cs", {}});
        for (const CompiledCatalogue& c : compiled) {
            // A table the reader refuses leaves its language Czech, which
            // the catalogue tests report as every text missing.
            texts.push_back(readMoTable(c.table).value_or(std::vector<Entry>{}));
            languages.push_back({c.code, texts.back()});
        }
    }
};

const Loaded& loaded() {
    static const Loaded all;
    return all;
}

}  // namespace

std::span<const Language> languages() { return loaded().languages; }

const Language& czech() { return languages().front(); }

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
