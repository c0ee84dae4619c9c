/*
 * Makes a Qt widget for each panel, label and button under the scene and copies the form's
 * properties into it. Data runs one way, from form_ to the widgets: the constructor only creates
 * them, sync fills and places the chosen ones, and setZoom rescales and places them all. widgets_
 * is indexed by element number and holds null where an element has no widget, so the loops skip
 * those.
 */
#include "form_widgets.h"

#include "label_widget.h"
#include "modes/selector_look.h"
#include "panel_widget.h"
#include "qt_conversions.h"
#include "scene/label_box.h"
#include "texts/translation.h"
#include "trigger_button.h"
#include "zoom.h"

namespace kovarex {

FormWidgets::FormWidgets(const TForm1& form, QWidget* scene) : form_(form), scene_(scene) {
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        const ElementDef& def = definitionOf(id);
        if (id == ElementId::Panel9 || def.parent == ElementId::None) continue;
        // The parent's widget must exist by now, so a parent has to come before its children in
        // ElementId order. Otherwise the child would get a null parent and become a window of its
        // own.
        QWidget* parent = def.parent == ElementId::Panel9 ? scene_ : widgetFor(def.parent);
        QWidget* widget = nullptr;
        switch (def.kind) {
            case Kind::Panel: widget = new PanelWidget(def, parent); break;
            case Kind::Label: widget = new LabelWidget(def, parent); break;
            case Kind::Button: widget = new TriggerButton(def, parent); break;
            case Kind::Picture:
            case Kind::PaintBox: break;
        }
        widgets_[static_cast<size_t>(i)] = widget;
    }
}

void FormWidgets::sync(const ElementSet& elements) {
    for (int i = 0; i < kElementCount; ++i) {
        if (!elements.test(static_cast<size_t>(i))) continue;
        const auto id = static_cast<ElementId>(i);
        QWidget* widget = widgetFor(id);
        if (widget == nullptr) continue;
        const Element& e = form_[id];
        // One side says hidden and the other visible, so equal values mean they disagree. isHidden
        // is the widget's own state, whereas isVisible would also be false while the window is not
        // shown.
        if (widget->isHidden() == e.visible()) widget->setVisible(e.visible());
        switch (e.kind()) {
            case Kind::Panel: {
                // The casts in this switch rest on the constructor's choice of class for each
                // kind; the two switches must change together.
                auto* panel = static_cast<PanelWidget*>(widget);
                panel->setCaption(toQString(texts::tr(e.caption())));
                panel->setColor(toQColor(e.color()));
                panel->setBevel(e.bevelOuter());
                panel->setPressed(isPressed(e));
                break;
            }
            case Kind::Label: static_cast<LabelWidget*>(widget)->setCaption(toQString(texts::tr(e.caption()))); break;
            case Kind::Button: {
                auto* button = static_cast<TriggerButton*>(widget);
                button->setText(toQString(texts::tr(e.caption())));
                QPalette palette = button->palette();
                // Setting a palette sends a change event and repaints, so it is done only for a
                // new colour.
                if (palette.color(QPalette::Button) != toQColor(e.color())) {
                    palette.setColor(QPalette::Button, toQColor(e.color()));
                    button->setPalette(palette);
                }
                break;
            }
            case Kind::Picture:
            case Kind::PaintBox: break;
        }
        // Comes after the caption is set, because a label's width is measured from it.
        widget->setGeometry(shownGeometry(id, zoom_));
    }
}

void FormWidgets::setZoom(double zoom) {
    // Kept for later calls of sync, which place widgets at this zoom.
    zoom_ = zoom;
    for (int i = 0; i < kElementCount; ++i) {
        QWidget* widget = widgets_[static_cast<size_t>(i)];
        if (widget == nullptr) continue;
        if (auto* captioned = qobject_cast<CaptionedWidget*>(widget)) captioned->setZoom(zoom);
        if (auto* button = qobject_cast<TriggerButton*>(widget)) button->setZoom(zoom);
        widget->setGeometry(shownGeometry(static_cast<ElementId>(i), zoom));
    }
}

QRect FormWidgets::shownGeometry(ElementId id, double zoom) const {
    Rect layout = form_[id].bounds();
    // The label is widened in layout pixels before zooming. An element without a widget gives a
    // null cast and keeps the form's rectangle.
    if (const auto* label = qobject_cast<const LabelWidget*>(widgetFor(id)))
        layout = shownLabelBox(layout, label->captionWidth());
    return zoomed(toQRect(layout), zoom);
}

}  // namespace kovarex
