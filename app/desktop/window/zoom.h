#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>

#include "scene/art.h"

namespace kovarex {

// The whole window can be shown at a whole multiple of its layout: every layout
// pixel becomes a zoom x zoom block of screen pixels, up to the largest scale
// the drawings are made for.
inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = kMaxScale;

inline int clampZoom(int zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

inline QRect zoomed(const QRect& layout, int zoom) {
    return {layout.left() * zoom, layout.top() * zoom, layout.width() * zoom, layout.height() * zoom};
}

inline QSize zoomed(const QSize& layout, int zoom) { return layout * zoom; }

// The largest zoom at which `layout` still fits into `screen`; 1 when even that
// does not fit.
inline int largestZoomThatFits(const QSize& layout, const QSize& screen) {
    int zoom = kMinZoom;
    while (zoom < kMaxZoom && zoomed(layout, zoom + 1).width() <= screen.width() &&
           zoomed(layout, zoom + 1).height() <= screen.height())
        ++zoom;
    return zoom;
}

}  // namespace kovarex
