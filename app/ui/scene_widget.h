#pragma once

#include <QImage>
#include <QWidget>
#include <span>

#include "scaled_scene.h"
#include "scene/form.h"

namespace kovarex {

// The scene panel Panel9: shows the composited pictures and plots, each layout
// pixel as a zoom x zoom block (1:1 at zoom 1). The panels and buttons of the
// form are child widgets on top of it.
class SceneWidget : public QWidget {
    Q_OBJECT
public:
    SceneWidget(const Form& form, QWidget* parent);

    // Composites the given window rectangles anew and repaints only those.
    void redraw(std::span<const Rect> dirty);

    // Shows the scene at another zoom: composited anew, the widget resized.
    void setZoom(int zoom);
    int zoom() const { return scene_.scale(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void copyToImage(const Rect& area);

    const Form& form_;
    ScaledScene scene_;
    QImage image_;
};

}  // namespace kovarex
