#pragma once

#include <QPushButton>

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double zoom_ = 1;
};

}  // namespace kovarex
