#pragma once

#include <QPushButton>
#include <optional>

#include "scene/element_def.h"

namespace kovarex {

// A push button that, like the buttons of the old toolkit, clicks on Enter and
// Return as well as on Space while it has the focus. Qt only does that for the
// default button of a dialog.
class TriggerButton : public QPushButton {
    Q_OBJECT
public:
    TriggerButton(const ElementDef& def, QWidget* parent);

    // Each layout pixel is drawn as a zoom x zoom block; the owner sets the
    // geometry to match.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    // What the style draws on a button beyond its properties: the focus (and
    // whether it came from the keyboard), the pointer over it, the press,
    // whether its window is the active one, and the palette's colours for it.
    struct Look {
        bool focus = false;
        bool keyboardFocus = false;
        bool hovered = false;
        bool pressed = false;
        bool activeWindow = false;
        QPalette::ColorGroup colours = QPalette::Active;
        bool operator==(const Look&) const = default;
    };
    // The look this button shows now.
    Look look() const;
    // A button drawn for a picture in place of one on the screen, which no
    // window holds: it shows that button's look instead of its own.
    void showLook(const Look& look);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double zoom_ = 1;
    std::optional<Look> shownLook_;
};

}  // namespace kovarex
