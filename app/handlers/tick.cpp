// cas, the handler of Timer1: the signal mode's traces and source, then the
// circuit's phase part and the marching stripes.
#include "animation/circuit_animation.h"
#include "form1.h"
#include "trace_steps.h"

namespace kovarex {

void TForm1::cas() {
    scrollTracesOfMode(*this);
    runSourceOfMode(*this);
    runPhasePart(*this, Phase, Levels, Model ? &*Model : nullptr);
    placeOverlays(*this, Phase);
}

}  // namespace kovarex
