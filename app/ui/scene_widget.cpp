#include "scene_widget.h"

#include <QPainter>
#include <cstring>

#include "qt_conversions.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex {

SceneWidget::SceneWidget(const Form& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      scene_(compositeScene(form)),
      image_(scene_.width(), scene_.height(), QImage::Format_RGB888) {
    setObjectName(QStringLiteral("Panel9"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(scene_.width(), scene_.height());
    copyToImage(kSceneRect);
}

void SceneWidget::copyToImage(const Rect& r) {
    const Rect area = intersect(r, kSceneRect);
    if (area.empty()) return;
    static_assert(sizeof(Rgb) == 3, "scene rows are copied as packed RGB888");
    for (int y = area.top; y < area.bottom(); ++y)
        std::memcpy(image_.scanLine(y) + area.left * 3, scene_.row(y) + area.left, static_cast<size_t>(area.width) * 3);
}

void SceneWidget::redraw(std::span<const Rect> dirty) {
    for (const Rect& r : coalesce(dirty)) {
        composite(form_, r, scene_);
        copyToImage(r);
        update(toQRect(intersect(r, kSceneRect)));
    }
}

void SceneWidget::paintEvent(QPaintEvent*) {
    // Always the whole image under the paint clip: at fractional device pixel
    // ratios a partial source rectangle would be mapped with a different rounding
    // and leave seams. No smooth transform, so each scene pixel stays a block.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), image_);
}

void SceneWidget::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void SceneWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this)) emit clicked(event->position().toPoint());
}

}  // namespace kovarex
