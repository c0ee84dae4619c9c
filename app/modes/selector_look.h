#pragma once

#include "scene/form.h"

namespace kovarex {

// A panel used as a button looks pressed when lowered on silver and released
// when raised on the button face. The mode lives nowhere but in this look.
inline void setPressedLook(Element& panel, bool pressed) {
    panel.setBevelOuter(pressed ? Bevel::bvLowered : Bevel::bvRaised);
    panel.setColor(pressed ? NamedColor::clSilver : NamedColor::clBtnFace);
}

inline bool isActive(const Form& f, ElementId selector) { return f[selector].color() == NamedColor::clSilver; }

}  // namespace kovarex
