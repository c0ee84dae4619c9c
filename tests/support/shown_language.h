#pragma once

#include <string_view>

#include "texts/languages.h"
#include "texts/translation.h"

namespace kovarex::test {

// Shows the program's texts in a language for as long as it lives, and Czech
// again after it, also when a failed assertion ends the test early.
class ShownLanguage {
public:
    explicit ShownLanguage(const texts::Language& language) { texts::setLanguage(language); }
    // A code the program does not speak leaves Czech.
    explicit ShownLanguage(std::string_view code) {
        if (const texts::Language* language = texts::languageFromCode(code)) texts::setLanguage(*language);
    }
    ~ShownLanguage() { texts::setLanguage(texts::czech()); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;
};

}  // namespace kovarex::test
