// Panel7Click: START and STOP.
#include "animation/circuit_animation.h"
#include "animation/phase.h"
#include "animation/picture_lists.h"
#include "form1.h"
#include "idle_reset.h"
#include "modes/selector_look.h"
#include "texts/marker.h"
#include "trace_steps.h"

namespace kovarex {

using enum ElementId;

namespace {

// The pressed look, the levels as they stand, Phase 1, every overlay placed and
// shown, both meters at mid-scale.
void startAnimation(TForm1& f) {
    f[Panel7].setCaption(texts::N_("STOP"));
    setPressedLook(f[Panel7], true);
    // Until the first tick the overlays keep the thickness of the state the
    // animation was stopped in (none at all after program start).
    applyThickness(f, f.Levels);
    f.Phase = phase::kStart;
    placeOverlays(f, f.Phase);
    placeCrossing(f, kCrossingR2, f.Phase);
    placeCrossing(f, kCrossingR3, f.Phase);
    for (ElementId id : picture_lists::kShownByStart) f[id].setVisible(true);
    setNeedles(f, kNeedlesMidScale);
}

// The source counter back to 0 and the idle reset, with the traces returned to
// their rest lines.
void stopAnimation(TForm1& f) {
    f.SourceTick = 0;
    showStartLook(f);
    hideAnimatedPictures(f);
    resetTracesOfMode(f);
    setNeedles(f, kNeedlesAtZero);
}

}  // namespace

void TForm1::Panel7Click() {
    Timer1.Enabled = !Timer1.Enabled;
    if (Timer1.Enabled)
        startAnimation(*this);
    else
        stopAnimation(*this);
}

}  // namespace kovarex
