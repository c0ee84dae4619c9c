#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "scene/color.h"
#include "scene/dirty_region.h"
#include "scene/geometry.h"

namespace kovarex {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
inline QColor toQColor(NamedColor c) { return toQColor(rgbOf(c)); }
inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline Rect toRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
// The area the rectangles cover together. Qt's region would be built a
// rectangle at a time, each union reallocating; handed its own banded form it
// takes the rectangles in one go.
inline QRegion toQRegion(std::span<const Rect> rects) {
    const std::vector<Rect> banded = bands(rects);
    std::vector<QRect> qrects;
    qrects.reserve(banded.size());
    for (const Rect& r : banded) qrects.push_back(toQRect(r));
    QRegion region;
    region.setRects(qrects.data(), static_cast<int>(qrects.size()));
    return region;
}
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kovarex
