/*
 * Setters for one element's live properties, which start from its row in the definition table.
 * Writing the current value does nothing; a new value is stored, noted with the form and queued
 * for repainting if the element shows. A move queues both the old and the new rectangle.
 */
#include "element.h"

#include "form.h"

namespace kovarex {

Element::Element(Form& form, ElementId id)
    : form_(form),
      id_(id),
      bounds_(definitionOf(id).bounds),
      visible_(definitionOf(id).visible),
      caption_(definitionOf(id).caption),
      color_(definitionOf(id).color),
      bevel_(definitionOf(id).bevel) {}

const ElementDef& Element::def() const { return definitionOf(id_); }

void Element::invalidateSelf() {
    if (form_.showing(id_)) form_.invalidate(form_.windowRect(id_));
}

void Element::setBounds(const Rect& r) {
    if (r == bounds_) return;
    form_.noteChanged(id_);
    invalidateSelf();
    bounds_ = r;
    invalidateSelf();
}

void Element::setLeft(int v) { setBounds({v, bounds_.top, bounds_.width, bounds_.height}); }
void Element::setTop(int v) { setBounds({bounds_.left, v, bounds_.width, bounds_.height}); }
void Element::setWidth(int v) { setBounds({bounds_.left, bounds_.top, v, bounds_.height}); }
void Element::setHeight(int v) { setBounds({bounds_.left, bounds_.top, bounds_.width, v}); }

void Element::setVisible(bool v) {
    if (v == visible_) return;
    form_.noteChanged(id_);
    // showing() reads visible_, so only the call made while the element is visible can queue the
    // rectangle: this one when hiding, the later one when showing.
    invalidateSelf();
    visible_ = v;
    invalidateSelf();
}

void Element::setCaption(std::string_view v) {
    if (v == caption_) return;
    caption_ = v;
    form_.noteChanged(id_);
    invalidateSelf();
}

void Element::setColor(NamedColor v) {
    if (v == color_) return;
    color_ = v;
    form_.noteChanged(id_);
    invalidateSelf();
}

void Element::setBevelOuter(Bevel v) {
    if (v == bevel_) return;
    bevel_ = v;
    form_.noteChanged(id_);
    invalidateSelf();
}

void Element::Repaint() {
    if (!form_.showing(id_)) return;
    // Goes before paintNow, which clears the pending mark set here; takeChanges would otherwise
    // paint the box again.
    form_.invalidate(form_.windowRect(id_));
    form_.paintNow(id_);
}

}  // namespace kovarex
