#pragma once

#include "scene/form.h"

namespace kovarex {

// The parts of the idle reset that STOP and a mode switch share; each runs them
// at its own point of its sequence.

// Panel7 reads "START" again, raised on the button face.
void showStartLook(Form& form);

// Every picture the animation shows or moves is hidden.
void hideAnimatedPictures(Form& form);

}  // namespace kovarex
