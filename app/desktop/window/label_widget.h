#pragma once

#include "captioned_widget.h"

namespace kovarex {

// A label: black text on whatever its parent paints beneath it.
class LabelWidget : public CaptionedWidget {
    Q_OBJECT
public:
    using CaptionedWidget::CaptionedWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kovarex
