#pragma once

#include <QImage>
#include <QWidget>
#include <span>

#include "scene/bitmap.h"
#include "scene/form.h"

namespace kovarex {

// The scene panel Panel9: shows the composited pictures and plots 1:1, pixel for
// pixel. The panels and buttons of the form are child widgets on top of it.
class SceneWidget : public QWidget {
    Q_OBJECT
public:
    SceneWidget(const Form& form, QWidget* parent);

    // Composites the given window rectangles anew and repaints only those.
    void redraw(std::span<const Rect> dirty);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void copyToImage(const Rect& area);

    const Form& form_;
    Bitmap scene_;
    QImage image_;
};

}  // namespace kovarex
