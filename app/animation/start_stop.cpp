#include "start_stop.h"

#include "circuit_animation.h"
#include "form1.h"
#include "modes/selector_look.h"
#include "phase.h"
#include "picture_lists.h"
#include "plots/mode_traces.h"

namespace kovarex {

using enum ElementId;

void showStartLook(TForm1& f) {
    f[Panel7].setCaption("START");
    setPressedLook(f[Panel7], false);
}

void hideAnimatedPictures(TForm1& f) {
    for (ElementId id : picture_lists::kAnimated) f[id].setVisible(false);
}

void startAnimation(TForm1& f) {
    f[Panel7].setCaption("STOP");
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

void stopAnimation(TForm1& f) {
    f.SourceTick = 0;
    showStartLook(f);
    hideAnimatedPictures(f);
    resetTracesOfMode(f);
    setNeedles(f, kNeedlesAtZero);
}

}  // namespace kovarex
