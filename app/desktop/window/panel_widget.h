#pragma once

#include <QColor>

#include "captioned_widget.h"

namespace kovarex {

// A panel of the form: its colour, its bevel rings and its centred caption. It
// never takes the keyboard focus and reacts to mouse clicks only.
class PanelWidget : public CaptionedWidget {
    Q_OBJECT
public:
    PanelWidget(const ElementDef& def, QWidget* parent);

    void setColor(const QColor& color);
    void setBevel(Bevel bevel);
    // Whether the form's panel shows the pressed look (isPressed), which
    // assistive technology hears as a pressed button.
    void setPressed(bool pressed);

    const QColor& color() const { return color_; }
    Bevel bevel() const { return bevel_; }
    bool pressed() const { return pressed_; }
    // Whether a click on it runs a handler: the selectors and START/STOP.
    bool clickable() const { return clickable_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    Bevel bevel_;
    int bevelWidth_;
    bool clickable_;
    bool pressed_ = false;
};

}  // namespace kovarex
