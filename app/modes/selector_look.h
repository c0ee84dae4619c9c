#pragma once

#include "mode_table.h"
#include "scene/form.h"

namespace kovarex {

// A panel used as a button looks pressed when lowered on silver and released
// when raised on the button face. The mode lives nowhere but in this look.
inline void setPressedLook(Element& panel, bool pressed) {
    panel.setBevelOuter(pressed ? Bevel::bvLowered : Bevel::bvRaised);
    panel.setColor(pressed ? NamedColor::clSilver : NamedColor::clBtnFace);
}

// Whether a panel shows the pressed look. Both halves of it are read, so that
// no reader can go by the bevel where another goes by the colour.
inline bool isPressed(const Element& panel) {
    return panel.bevelOuter() == Bevel::bvLowered && panel.color() == NamedColor::clSilver;
}

// Whether the selector's mode is the one that runs: its selector is pressed.
inline bool isActive(const Form& f, ElementId selector) { return isPressed(f[selector]); }

// The selector of the mode that runs; ElementId::None while no selector is
// pressed, which only a test arranges.
inline ElementId activeSelector(const Form& f) {
    for (ElementId selector : kSelectors)
        if (isActive(f, selector)) return selector;
    return ElementId::None;
}

}  // namespace kovarex
