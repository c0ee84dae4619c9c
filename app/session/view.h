#pragma once

#include <string>

#include "explain/explanation.h"
#include "scene/element_def.h"

namespace kovarex {
class TForm1;
}

namespace kovarex::session {

// Which transistor conducts, or why none does.
enum class Conducting { Off, PoweringUp, T1, T2 };

// What both shells show besides the form's own properties, derived from the
// form once after each event so that no shell works it out for itself.
struct View {
    ElementId mode = ElementId::None;  // the active selector
    bool running = false;               // Timer1 enabled
    Conducting conducting = Conducting::Off;
    // What the explanation strip says, worked out only while it is shown:
    // nobody reads a hidden strip, and a tick should not pay for it.
    explain::Strip strip;

    bool operator==(const View&) const = default;
};

View viewOf(const TForm1& form, bool withStrip);

// The window's title in the current language: the form's caption, and while
// the animation is held, that it is held.
std::string windowTitle(bool held);

// What the scene shows, in a sentence or two in the current language, for
// assistive technology: the mode, and which transistor conducts (or that the
// circuit is off or still powering up).
std::string sceneDescription(const View& view);

}  // namespace kovarex::session
