#pragma once

#include <QImage>
#include <QWidget>
#include <span>
#include <vector>

#include "scaling/scaled_scene.h"
#include "scene/form.h"
#include "session/readings.h"

namespace kovarex {

// The scene panel Panel9: shows the composited pictures and plots, each layout
// pixel as a zoom x zoom block of the window. The scene is composited at the
// scale the screen needs (the zoom times the device pixel ratio), so that it is
// drawn 1:1 in device pixels wherever that scale is whole. The panels and
// buttons of the form are child widgets on top of it.
class SceneWidget : public QWidget {
    Q_OBJECT
public:
    SceneWidget(const Form& form, QWidget* parent);

    // Composites the given window rectangles anew and repaints the part of
    // each that ScaledScene::redraw reports; they come coalesced, so no pixel
    // is composited twice.
    void redraw(std::span<const Rect> coalesced);
    // The window rectangles the last redraw repainted.
    const std::vector<Rect>& changedAreas() const { return changed_; }

    // Shows the scene at another zoom, whole or fractional: composited anew,
    // the widget resized.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The form it shows, for the parts assistive technology lists.
    const Form& form() const { return form_; }

    // The scale at which the scene is composited for the screen.
    int compositeScale() const { return scene_.scale(); }
    // The scene as composited at that scale.
    const Bitmap& pixels() const { return scene_.pixels(); }

    // What pointing at `pos` (widget coordinates) shows: the name and role of
    // the part of the schematic there, in the current language; empty where
    // there is none.
    QString toolTipAt(const QPoint& pos) const;
    // The session's readings, which a part's tooltip adds while the values
    // are on; the session keeps them up to date.
    void showReadings(const session::Readings& readings) { readings_ = &readings; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Composites anew when the screen asks for another scale than the one held.
    void fitToScreen(qreal devicePixelRatio);
    void copyToImage(const Rect& area);

    const Form& form_;
    double zoom_ = 1;
    qreal ratio_ = 1;  // device pixels per widget pixel where the scene was last fitted
    ScaledScene scene_;
    QImage image_;
    std::vector<Rect> changed_;
    const session::Readings* readings_ = nullptr;
};

}  // namespace kovarex
