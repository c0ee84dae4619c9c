#pragma once

#include "scene/form.h"
#include "view.h"

namespace kovarex::session {

// The logic view's labels for what the picture shows: Q is the output, high
// while T1 is lit as conducting and low while T2 is; the button that makes T1 conduct sets the
// flip-flop and the one that makes T2 conduct resets it, wherever the mode
// places them; with the common input either button toggles it. The shaper
// and the divider have no buttons, so only Q and Q̄ are named.
LogicLabels logicLabelsOf(const TForm1& form, const View& view);

}  // namespace kovarex::session
