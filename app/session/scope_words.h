#pragma once

#include <string>

#include "scope_session.h"

namespace kovarex::session {

// The scope in words, in the language shown, for a pupil who cannot see it:
// what each channel shows and how each trace is drawn, the shaper's
// thresholds, and the cursors' readout (in the loop, the hysteresis's
// width). Empty while the scope is off. Both shells give it to assistive
// technology as the picture's description, anew whenever the picture is.
std::string scopeDescription(const ScopeSession& scope);

}  // namespace kovarex::session
