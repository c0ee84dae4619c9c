/*
 * Measures a label's caption in layout units and paints it through a painter scaled to the zoom.
 */
#include "label_widget.h"

#include <QFontMetrics>

#include <QPainter>

#include "ratio_below_one.h"

namespace kovarex {

int LabelWidget::captionWidth() const { return QFontMetrics(font()).horizontalAdvance(caption()); }

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fitPainterBelowRatioOne(painter);
    scaleToZoom(painter);
    painter.setPen(Qt::black);
    // TextDontClip keeps drawText from cutting off a caption wider than layoutRect().
    painter.drawText(layoutRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption());
}

}  // namespace kovarex
