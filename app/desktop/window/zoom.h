#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>

#include "scene/art.h"

namespace kovarex {

// The whole window can be shown at a whole multiple of its layout: every layout
// pixel becomes a zoom x zoom block of screen pixels, up to the largest scale
// the drawings are made for. Filling a screen or a window, it is shown at the
// largest factor that fits, fractional included.
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = kMaxScale;

inline int clampZoom(int zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

// Each edge lands on the screen pixel nearest to it, so that neighbours stay
// neighbours at a fractional zoom; at a whole one the rectangle is exact.
inline QRect zoomed(const QRect& layout, double zoom) {
    const int left = qRound(layout.left() * zoom);
    const int top = qRound(layout.top() * zoom);
    return {left, top, qRound((layout.left() + layout.width()) * zoom) - left,
            qRound((layout.top() + layout.height()) * zoom) - top};
}

inline QSize zoomed(const QSize& layout, double zoom) { return zoomed(QRect(QPoint(0, 0), layout), zoom).size(); }

}  // namespace kovarex
