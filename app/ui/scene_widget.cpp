#include "scene_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "qt_conversions.h"
#include "ratio_below_one.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"
#include "zoom.h"

namespace kovarex {

SceneWidget::SceneWidget(const Form& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      scene_(form, 1) {
    setObjectName(QStringLiteral("Panel9"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setZoom(1);
}

void SceneWidget::setZoom(int zoom) {
    if (zoom != scene_.scale() || image_.isNull()) {
        scene_ = ScaledScene(form_, zoom);
        image_ = QImage(scene_.pixels().width(), scene_.pixels().height(), QImage::Format_RGB32);
        copyToImage(kSceneRect);
    }
    setFixedSize(image_.size());
    update();
}

void SceneWidget::copyToImage(const Rect& r) {
    const Rect layoutArea = intersect(r, kSceneRect);
    if (layoutArea.empty()) return;
    const QRect area = zoomed(toQRect(layoutArea), zoom());
    const Bitmap& pixels = scene_.pixels();
    // Kept in the window system's own pixel format, so that a repaint copies only
    // the clipped area instead of converting the whole image first.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Rgb* src = pixels.row(y) + area.left();
        auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x) dst[x] = qRgb(src[x].r, src[x].g, src[x].b);
    }
}

void SceneWidget::redraw(std::span<const Rect> dirty) {
    for (const Rect& r : coalesce(dirty)) {
        scene_.redraw(r);
        copyToImage(r);
        update(zoomed(toQRect(intersect(r, kSceneRect)), zoom()));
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
