/*
 * Paints the label's caption in black from the top left, after scaling the painter.
 */
#include "label_widget.h"

#include <QPainter>

namespace kovarex {

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    scaleToZoom(painter);
    painter.setPen(Qt::black);
    painter.drawText(layoutRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption());
}

}  // namespace kovarex
