#pragma once

#include <string>

#include "explanation.h"

namespace kovarex::explain {

// The explanation as one JSON object, keys and Czech texts:
// {"now":{"key":…,"text":…},"event":{…} or null,"mode":{…}}.
std::string toJson(const Explanation& e);
// What the strip shows: {"lead":{"key":…,"text":…} or null,"body":{…}}.
std::string toJson(const Strip& s);

}  // namespace kovarex::explain
