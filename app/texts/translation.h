#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "languages.h"

namespace kovarex::texts {

// The language the program shows its texts in; Czech until a shell chooses.
const Language& currentLanguage();
void setLanguage(const Language& language);

// A text of the program, given in Czech, in the current language. A text the
// language's catalogue lacks stays Czech.
std::string_view tr(std::string_view czech);

// The text with %1 to %9 replaced by the values in order (a number without a
// value stays as it is). Values are put in as they are: a "%2" inside the first
// value is not replaced again.
std::string arg(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace kovarex::texts
