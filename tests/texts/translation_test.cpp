#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "texts/translation.h"

namespace kovarex::texts {
namespace {

// Leaves the program in Czech whatever a test chose.
class Translation : public ::testing::Test {
protected:
    // StartsInCzech depends on this when another test of the fixture has run before it in the same
    // process.
    void TearDown() override { setLanguage(czech()); }

    // ASSERT_NE cannot be used in a function that returns a value, so an unknown code is recorded
    // as a failure and Czech stands in, which keeps the returned reference valid.
    static const Language& language(std::string_view code) {
        const Language* l = languageFromCode(code);
        EXPECT_NE(l, nullptr) << code;
        return l != nullptr ? *l : czech();
    }
};

TEST_F(Translation, ShowsTheCurrentLanguageAndFallsBackToCzech) {
    struct Case {
        const char* code;
        const char* czech;
        const char* shown;
    };
    for (const Case& c : {
             Case{"cs", "kladný impuls", "kladný impuls"},
             Case{"en", "kladný impuls", "positive pulse"},
             Case{"sk", "START", "ŠTART"},
             Case{"de", "STOP", "STOPP"},
             Case{"pl", "tvarovač", "układ Schmitta"},
             Case{"en", "Režim: %1. %2", "Mode: %1. %2"},
             // First and last in the sorted order: the binary search reaches both ends.
             Case{"de", "%1 – pozastaveno", "%1 – angehalten"},
             Case{"pl", "čtvrtinová (400 ms)", "ćwierć (400 ms)"},
             // A text no catalogue holds, and a prefix of one that they hold.
             Case{"en", "není v katalogu", "není v katalogu"},
             Case{"de", "kladný", "kladný"},
             Case{"sk", "", ""},
         }) {
        setLanguage(language(c.code));
        EXPECT_EQ(tr(c.czech), c.shown) << c.code << ": " << c.czech;
    }
}

TEST_F(Translation, StartsInCzech) {
    EXPECT_EQ(currentLanguage().code, "cs");
    EXPECT_EQ(tr("dělič kmitočtu"), "dělič kmitočtu");
}

// The codes of po/LINGUAS in its order: one or more a line, # starts a comment.
std::vector<std::string> listedCodes() {
    std::vector<std::string> codes;
    std::ifstream linguas(KOVAREX_PO_DIR "/LINGUAS");
    for (std::string line; std::getline(linguas, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string code; words >> code;) codes.push_back(code);
    }
    return codes;
}

// Czech first, then every language of po/LINGUAS in its order, each by a name
// of its own that its catalogue gives.
TEST_F(Translation, ListsEveryLanguageCzechFirstByItsOwnName) {
    std::vector<std::string> codes;
    std::set<std::string_view> names;
    for (const Language& l : languages()) {
        codes.emplace_back(l.code);
        EXPECT_TRUE(names.insert(ownName(l)).second) << l.code << " is named as another: " << ownName(l);
        if (&l != &czech()) {
            EXPECT_NE(ownName(l), "Čeština") << l.code;
        }
    }
    std::vector<std::string> expected = listedCodes();
    ASSERT_FALSE(expected.empty());
    expected.insert(expected.begin(), "cs");
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(&czech(), &languages().front());
    EXPECT_EQ(ownName(czech()), "Čeština");
}

TEST_F(Translation, FindsALanguageByItsCodeOrALocaleName) {
    struct Case {
        const char* code;
        const char* found;  // nullptr: not spoken
    };
    // A code counts only when the name ends there or a separator follows: "de_AT.UTF-8" gives
    // "de", but "english" is refused although it begins with "en".
    for (const Case& c : {
             Case{"de", "de"},
             Case{"cs", "cs"},
             Case{"de_AT.UTF-8", "de"},
             Case{"pl-PL", "pl"},
             Case{"sk_SK@euro", "sk"},
             Case{"en.UTF-8", "en"},
             Case{"fr_FR.UTF-8", nullptr},
             Case{"C", nullptr},
             Case{"", nullptr},
             Case{"english", nullptr},
             Case{"e", nullptr},
         }) {
        const Language* l = languageFromCode(c.code);
        // A null result is the expected answer for some cases, so the pointer is tested before its
        // code is read.
        if (c.found == nullptr)
            EXPECT_EQ(l, nullptr) << c.code;
        else
            EXPECT_TRUE(l != nullptr && l->code == c.found) << c.code;
    }
}

TEST(Arg, PutsTheValuesInPlaceOfTheirNumbers) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* result;
    };
    // A number is one digit from 1 up, so "%10" reads as %1 followed by a plain 0 and gives "x0",
    // while "%0" and a lone percent sign stay as they are.
    for (const Case& c : {
             Case{"Režim: %1. %2", {"tvarovač", "Obvod je vypnutý."}, "Režim: tvarovač. Obvod je vypnutý."},
             Case{"%2 a %1", {"jedna", "dvě"}, "dvě a jedna"},
             Case{"%1%1", {"x"}, "xx"},
             Case{"do %1.", {"/tmp/50 %2.png"}, "do /tmp/50 %2.png."},  // a value is not read again
             Case{"%1 a %3", {"a"}, "a a %3"},                          // no value: the number stays
             Case{"100 % a %", {"x"}, "100 % a %"},
             Case{"%0 %10", {"x"}, "%0 x0"},
             Case{"bez čísel", {}, "bez čísel"},
             Case{"", {"x"}, ""},
         })
        EXPECT_EQ(arg(c.text, c.values), c.result) << c.text;
}

// A multiset ignores order but keeps repeats: a translation may turn "%1 %2" into "%2 %1", yet
// dropping one of two %1 makes the sets differ. Writing i + 1 < size() also keeps an empty text
// from wrapping the unsigned size below zero.
std::multiset<std::string> placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(std::string(text.substr(i, 2)));
    return found;
}

// The catalogues as the build compiled them: fuzzy and untranslated texts are
// left out there, so a text one language lacks shows as a gap against the others.
TEST(Catalogues, EveryLanguageHoldsTheSameTextsWithTheirPlaceholders) {
    // The union over the languages is the yardstick: a text held by English but not by Polish
    // shows up as missing in Polish. One that every language lacks cannot be noticed here.
    std::set<std::string_view> all;
    for (const Language& l : languages())
        for (const Entry& e : l.entries) all.insert(e.czech);
    // With no entries at all, the comparisons below would pass without having checked anything.
    ASSERT_FALSE(all.empty());
    for (const Language& l : languages()) {
        // Czech is the source language, so it has no entries and would otherwise seem to lack
        // every text.
        if (l.code == "cs") {
            EXPECT_TRUE(l.entries.empty());
            continue;
        }
        std::set<std::string_view> held;
        for (const Entry& e : l.entries) {
            EXPECT_TRUE(held.insert(e.czech).second) << l.code << " holds twice: " << e.czech;
            EXPECT_FALSE(e.text.empty()) << l.code << ": " << e.czech;
            EXPECT_EQ(placeholders(e.czech), placeholders(e.text)) << l.code << ": " << e.czech << " -> " << e.text;
        }
        std::vector<std::string_view> missing;
        // set_difference needs both ranges sorted, which std::set guarantees.
        std::ranges::set_difference(all, held, std::back_inserter(missing));
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty vector.
        EXPECT_TRUE(missing.empty()) << l.code << " lacks " << missing.size() << ", the first: " << missing.front();
        // The lookup's binary search relies on this order. Equal neighbours would still pass as
        // sorted; the insert into held above catches those.
        EXPECT_TRUE(std::ranges::is_sorted(l.entries, {}, &Entry::czech)) << l.code;
    }
}

}  // namespace
}  // namespace kovarex::texts
