/*
 * Draws a panel from stored caption, colour and bevel, and turns a press and release accepted by
 * the click tracker into clicked. The setters store a changed value and schedule a repaint.
 */
#include "panel_widget.h"

#include <QPainter>

#include "bevel.h"
#include "fonts.h"

namespace kovarex {

PanelWidget::PanelWidget(const ElementDef& def, QWidget* parent)
    : QWidget(parent), bevel_(def.bevel), bevelWidth_(def.bevelWidth) {
    setObjectName(QString::fromLatin1(def.name.data(), static_cast<qsizetype>(def.name.size())));
    setFocusPolicy(Qt::NoFocus);
    // Tells Qt not to erase the background first, so paintEvent must cover the whole rectangle
    // with bevel and fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(fontFor(def.font));
}

void PanelWidget::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void PanelWidget::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void PanelWidget::setBevel(Bevel bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    update();
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The rings are drawn first; the rectangle returned bounds both the fill and the caption.
    const QRect inside = drawBevel(painter, rect(), bevel_, bevelWidth_);
    painter.fillRect(inside, color_);
    if (caption_.isEmpty()) return;
    painter.setPen(Qt::black);
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void PanelWidget::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this)) emit clicked();
}

}  // namespace kovarex
