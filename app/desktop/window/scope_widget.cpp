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

void ScopeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Bitmap& b = session_.scope().picture().bitmap();
    if (b.empty()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(QRect(QPoint(0, 0), sizeAt(zoom_)), toQImage(b));
}

int ScopeWidget::layoutX(const QPointF& at) const { return static_cast<int>(std::floor(at.x() / zoom_)); }

void ScopeWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed) pressed(layoutX(event->position()));
}

void ScopeWidget::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && dragged) dragged(layoutX(event->position()));
}

}  // namespace kovarex
