#pragma once

#include <QMargins>
#include <QSize>

namespace kovarex {

// The client size that gives the window its stored outer size once the window
// system's frame is added, but never less than the scene: a thick frame grows
// the window rather than hiding part of the scene behind scroll bars.
inline QSize clientSizeFor(QSize outer, QMargins frame, QSize scene) {
    const QSize inside(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom());
    return inside.expandedTo(scene);
}

}  // namespace kovarex
