#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "scene/color.h"
#include "scene/geometry.h"

namespace kovarex {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
inline QColor toQColor(NamedColor c) { return toQColor(rgbOf(c)); }
inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }
inline Rect toRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kovarex
