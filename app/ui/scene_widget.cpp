#include "scene_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "qt_conversions.h"
#include "ratio_below_one.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex {

SceneWidget::SceneWidget(const Form& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      scene_(compositeScene(form)),
      image_(scene_.width(), scene_.height(), QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Panel9"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(scene_.width(), scene_.height());
    copyToImage(kSceneRect);
}

void SceneWidget::copyToImage(const Rect& r) {
    const Rect area = intersect(r, kSceneRect);
    if (area.empty()) return;
    // Kept in the window system's own pixel format, so that a repaint copies only
    // the clipped area instead of converting the whole image first.
    for (int y = area.top; y < area.bottom(); ++y) {
        const Rgb* src = scene_.row(y) + area.left;
        auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(y)) + area.left;
        for (int x = 0; x < area.width; ++x) dst[x] = qRgb(src[x].r, src[x].g, src[x].b);
    }
}

void SceneWidget::redraw(std::span<const Rect> dirty) {
    for (const Rect& r : coalesce(dirty)) {
        composite(form_, r, scene_);
        copyToImage(r);
        update(toQRect(intersect(r, kSceneRect)));
    }
}

void SceneWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    fitPainterBelowRatioOne(painter);
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio < 1) {
        // Scaled down, every device pixel mixes the scene pixels it covers.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (ratio != std::floor(ratio)) {
        // At fractional device pixel ratios a partial source rectangle would be
        // mapped with its own rounding and leave seams: the whole image, clipped.
        painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    // Whole-pixel ratios: copy just the invalidated rectangles, each a plain
    // block copy (or an exact enlargement), instead of clipping the whole image
    // against a region of many small rectangles.
    for (const QRect& r : event->region()) {
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), image_, r);
    }
}

}  // namespace kovarex
