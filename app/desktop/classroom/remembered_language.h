#pragma once

#include "texts/languages.h"

namespace kovarex {

// The language chosen in the menu at an earlier run; Czech when none was, or
// when the settings name one the program no longer speaks. It needs no
// application object, so that --help can answer in it.
const texts::Language& rememberedLanguage();

// The first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// Qt reads them) that the program speaks, or nullptr.
const texts::Language* systemLanguage();

// The language a start without --lang shows: the menu's choice, else the
// user's own when the program speaks it, else Czech.
const texts::Language& startingLanguage();

// Keeps the choice for the next start; false when the settings cannot be written.
bool rememberLanguage(const texts::Language& language);

}  // namespace kovarex
