#pragma once

#include <string>

#include "explanation.h"
#include "texts/catalogue.h"

namespace kovarex::explain {

// The explanation as one JSON object, keys and texts in `language`:
// {"now":{"key":…,"text":…},"event":{…} or null,"mode":{…}}. The keys are the
// same in every language, so a script can tell the states apart in any.
std::string toJson(const Explanation& e, const texts::Language& language);
// What the strip shows, keys and Czech texts, which the page translates where
// it shows them: {"lead":{"key":…,"text":…} or null,"body":{…}}.
std::string toJson(const Strip& s);

}  // namespace kovarex::explain
