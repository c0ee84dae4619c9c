// Button5Click and Button3Click. A press changes nothing but Phase, and only
// while the animation runs past its transient; the picture follows at the next
// tick.
#include "animation/phase.h"
#include "form1.h"
#include "modes/selector_look.h"

namespace kovarex {

using enum ElementId;

namespace {

// The common-input step: either button flips the running flip-flop.
void flipOnCommonInput(TForm1& f) {
    if (!f.Timer1.Enabled || !isActive(f, Panel8)) return;
    if (inT2State(f.Phase))
        f.Phase = phase::kFirstT1;
    else if (inT1State(f.Phase))
        f.Phase = phase::kTriggeredT2;
}

bool separateInputs(const TForm1& f) { return !isActive(f, Panel8); }

}  // namespace

void TForm1::Button5Click() {
    if (Timer1.Enabled && inT2State(Phase) && separateInputs(*this)) Phase = phase::kFirstT1;
    flipOnCommonInput(*this);
}

void TForm1::Button3Click() {
    if (Timer1.Enabled && inT1State(Phase) && separateInputs(*this)) Phase = phase::kTriggeredT2;
    flipOnCommonInput(*this);
}

}  // namespace kovarex
