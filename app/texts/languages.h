#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalogue.h"

namespace kovarex::texts {

// Every language the program speaks, Czech first.
std::span<const Language> languages();

const Language& czech();

// "cs, en, sk, de, pl": the code of every language, as help texts and mistakes
// name them.
std::string languageCodes();

// The language of a code such as "de", or of a locale name such as
// "de_AT.UTF-8", "pl-PL" or "sk_SK@euro"; nullptr when the program does not
// speak it.
const Language* languageFromCode(std::string_view code);

// A text in the given language; the Czech when the language lacks it.
std::string_view lookUp(const Language& language, std::string_view czech);

// The language's name in itself ("Deutsch"), as a list of languages shows it.
std::string_view ownName(const Language& language);

}  // namespace kovarex::texts
