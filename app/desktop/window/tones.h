#pragma once

#include <cstdint>
#include <vector>

#include "session/sounds.h"

namespace kovarex {

// A tone of the session's table as 16-bit mono samples at `sampleRate`: the
// frequency glides exponentially, as the ear hears a glide evenly, under a
// short rise and a fall to silence, so that neither end clicks.
std::vector<std::int16_t> toneSamples(const session::ToneDef& tone, int sampleRate);

}  // namespace kovarex
