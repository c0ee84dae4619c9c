#pragma once

#include "texts/languages.h"

namespace kovarex {

// The language chosen in the menu at an earlier run; Czech when none was, or
// when the settings name one the program no longer speaks. It needs no
// application object, so that --help can answer in it.
const texts::Language& rememberedLanguage();

// Keeps the choice for the next start; false when the settings cannot be written.
bool rememberLanguage(const texts::Language& language);

}  // namespace kovarex
