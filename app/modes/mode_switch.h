#pragma once

#include "mode_table.h"

namespace kovarex {

class TForm1;

// A click on a selector: unless it is the active one, stop the animation, reset
// the picture to idle and show what the mode's row asks for.
void switchMode(TForm1& f, const ModeRow& mode);

}  // namespace kovarex
