/*
 * Keeps the caption and zoom, repainting only when one really changes, and passes mouse events to
 * the click tracker, which decides when clicked() is emitted. Drawing is left to subclasses, which
 * call scaleToZoom first and then work in layout pixels.
 */
#include "captioned_widget.h"

#include <QAccessible>
#include <QPainter>

#include "fonts.h"

namespace kovarex {

CaptionedWidget::CaptionedWidget(const ElementDef& def, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(def.name.data(), static_cast<qsizetype>(def.name.size())));
    setFocusPolicy(Qt::NoFocus);
    setFont(fontFor(def.font));
}

void CaptionedWidget::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // Sent after caption_ is stored, since a listener may ask for the new name at once.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CaptionedWidget::setZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

void CaptionedWidget::scaleToZoom(QPainter& painter) const {
    if (zoom_ != 1) painter.scale(zoom_, zoom_);
}

void CaptionedWidget::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void CaptionedWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this)) emit clicked();
}

}  // namespace kovarex
