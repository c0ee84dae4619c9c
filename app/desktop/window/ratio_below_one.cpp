#include "ratio_below_one.h"

#include <QPainter>

namespace kovarex {

void fitPainterBelowRatioOne(QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio >= 1) return;
    // The device transform holds the widget's offset in the window, taken
    // unscaled; the painter must land at ratio x (offset + point).
    const QTransform device = painter.deviceTransform();
    painter.setWorldTransform(QTransform(ratio, 0, 0, ratio, (ratio - 1) * device.dx(), (ratio - 1) * device.dy()));
}

}  // namespace kovarex
