/*
 * Returns the start button and the animated pictures to idle; stopping the timer and resetting
 * traces or needles is left to callers.
 */
#include "idle_reset.h"

#include "animation/picture_lists.h"
#include "modes/selector_look.h"
#include "texts/marker.h"

namespace kovarex {

void showStartLook(Form& form) {
    form[ElementId::Panel7].setCaption(texts::N_("START"));
    setPressedLook(form[ElementId::Panel7], false);
}

void hideAnimatedPictures(Form& form) {
    for (ElementId id : picture_lists::kAnimated) form[id].setVisible(false);
}

}  // namespace kovarex
