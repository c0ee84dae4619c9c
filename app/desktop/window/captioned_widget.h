#pragma once

#include <QString>
#include <QWidget>

#include "click_tracker.h"
#include "scene/element_def.h"

class QPainter;

namespace kovarex {

// What the form's panels and its label share: the element's name and font, a
// caption, no keyboard focus, and a click counted as the old toolkit counted it.
class CaptionedWidget : public QWidget {
    Q_OBJECT
public:
    CaptionedWidget(const ElementDef& def, QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    // Each layout pixel is drawn as a zoom x zoom block, fractional when the
    // window fills a screen; the owner sets the geometry to match.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

signals:
    void clicked();

protected:
    // The widget's own rectangle in layout pixels.
    QRect layoutRect() const { return {0, 0, qRound(width() / zoom_), qRound(height() / zoom_)}; }
    // A painter that takes layout pixels.
    void scaleToZoom(QPainter& painter) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    double zoom_ = 1;
    ClickTracker click_;
};

}  // namespace kovarex
