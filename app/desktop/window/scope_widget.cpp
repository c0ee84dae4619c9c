#include "scope_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "bitmap_image.h"
#include "scope/scope_view.h"

namespace kovarex {

ScopeWidget::ScopeWidget(const session::Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeAt(zoom_));
}

QSize ScopeWidget::sizeAt(double zoom) {
    return {static_cast<int>(std::lround(scope::kWidth * zoom)), static_cast<int>(std::lround(scope::kHeight * zoom))};
}

void ScopeWidget::setZoom(double zoom) {
    zoom_ = zoom;
    setFixedSize(sizeAt(zoom));
    update();
}

void ScopeWidget::pictureChanged(const Rect& area) {
    const Bitmap& b = session_.scope().picture().bitmap();
    if (b.empty() || area.empty()) return;
    if (image_.width() != b.width() || image_.height() != b.height() || area.width == b.width()) {
        image_ = toQImage(b);
        update();
        return;
    }
    QPainter(&image_).drawImage(area.left, area.top, toQImage(b, area));
    const double k = zoom_ * scope::kWidth / b.width();
    update(QRectF(area.left * k, area.top * k, area.width * k, area.height * k).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ScopeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(QRect(QPoint(0, 0), sizeAt(zoom_)), image_);
}

int ScopeWidget::layoutX(const QPointF& at) const { return static_cast<int>(std::floor(at.x() / zoom_)); }

void ScopeWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed) pressed(layoutX(event->position()));
}

void ScopeWidget::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && dragged) dragged(layoutX(event->position()));
}

}  // namespace kovarex
