#pragma once

#include <QRect>
#include <QWidget>
#include <array>

#include "form1.h"

namespace kovarex {

// The widgets that show the form's panels, its label and its two buttons, one
// for each element under the scene: made from the elements' definitions,
// written from the form's properties and laid out at a zoom. The window shows
// one set; pictures at a zoom other than the window's are drawn from a hidden
// set of their own, so that the widgets on the screen never change for them.
class FormWidgets {
public:
    // The widgets under `scene`, which stands for Panel9.
    FormWidgets(const TForm1& form, QWidget* scene);

    // The widget of an element: none for Panel9, the pictures and the paint
    // boxes (the scene draws those).
    QWidget* widgetFor(ElementId id) const { return widgets_[static_cast<size_t>(indexOf(id))]; }
    QWidget* scene() const { return scene_; }

    // Copies the properties of `elements` to their widgets (the captions in the
    // current language), and places them at the zoom shown.
    void sync(const ElementSet& elements);
    // Every widget drawn and placed at another zoom.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // Where the widget of an element stands at a zoom: the element's rectangle,
    // a label's widened to its caption.
    QRect shownGeometry(ElementId id, double zoom) const;

private:
    const TForm1& form_;
    QWidget* scene_;
    std::array<QWidget*, kElementCount> widgets_{};
    double zoom_ = 1;
};

}  // namespace kovarex
