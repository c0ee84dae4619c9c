#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about/about.h"
#include "texts/translation.h"
#include "version.h"

namespace kovarex::about {
namespace {

// Both shells show these texts as they come. A text the catalogues miss stays
// Czech in every language (Slovak may rightly keep a Czech word, so each text
// must differ in some language, not in all).
TEST(About, EveryTextIsTranslatedAndTheVersionAndAddressesStandInPlace) {
    std::vector<std::string> czech{title()};
    for (const Paragraph& p : paragraphs()) czech.push_back(p.text);
    std::vector<bool> translated(czech.size(), false);
    for (const texts::Language& language : texts::languages()) {
        texts::setLanguage(language);
        EXPECT_NE(versionLine().find(kVersion), std::string::npos) << language.code;
        std::vector<std::string> shown{title()};
        std::vector<std::string_view> addresses;
        for (const Paragraph& p : paragraphs()) {
            shown.push_back(p.text);
            if (p.address.empty()) continue;
            addresses.push_back(p.address);
            EXPECT_NE(p.text.find(p.address), std::string::npos) << language.code << ": " << p.text;
        }
        EXPECT_EQ(addresses, (std::vector<std::string_view>{kHomepage, kSourceAddress})) << language.code;
        ASSERT_EQ(shown.size(), czech.size());
        for (size_t i = 0; i < shown.size(); ++i) translated[i] = translated[i] || shown[i] != czech[i];
    }
    texts::setLanguage(texts::czech());
    for (size_t i = 0; i < czech.size(); ++i) EXPECT_TRUE(translated[i]) << "never translated: " << czech[i];
}

}  // namespace
}  // namespace kovarex::about
