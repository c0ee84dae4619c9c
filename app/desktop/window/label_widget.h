#pragma once

#include "captioned_widget.h"

namespace kovarex {

// A label: black text on whatever its parent paints beneath it.
class LabelWidget : public CaptionedWidget {
    Q_OBJECT
public:
    using CaptionedWidget::CaptionedWidget;

    // The layout width its caption takes. A label grows to the right with its
    // caption, as the old toolkit's did: a caption in another language may be
    // wider than the form's Czech one.
    int captionWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kovarex
