/*
 * Frames a rectangle ring by ring from the outside in and returns what is left for the content.
 */
#include "bevel.h"

#include <QColor>
#include <QPainter>

#include "qt_conversions.h"
#include "scene/color.h"

namespace kovarex {

QRect drawBevel(QPainter& painter, QRect rect, Bevel bevel, int width) {
    if (bevel == Bevel::bvNone) return rect;
    const QColor light = toQColor(palette::bevelLight);
    const QColor shadow = toQColor(palette::bevelShadow);
    const QColor& topLeft = bevel == Bevel::bvRaised ? light : shadow;
    const QColor& bottomRight = bevel == Bevel::bvRaised ? shadow : light;
    // Whole-pixel rectangles instead of lines: they stay exact blocks at any
    // device pixel ratio.
    for (int ring = 0; ring < width && rect.width() > 0 && rect.height() > 0; ++ring) {
        // The top and left strips stop one pixel short, leaving the corners to the other colour:
        // in a rectangle 10 wide the top covers columns 0 to 8 and the right edge column 9.
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        // The next ring lies one pixel further in; a 3 x 3 rectangle is used up after two rings,
        // whatever the width asked for.
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

}  // namespace kovarex
