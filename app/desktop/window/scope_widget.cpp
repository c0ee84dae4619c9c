#include "scope_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "bitmap_image.h"
#include "qt_conversions.h"
#include "scope/scope_view.h"
#include "session/scope_words.h"
#include "texts/translation.h"

namespace kovarex {

ScopeWidget::ScopeWidget(const session::Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches it, for the arrow keys' cursors; a click does not take the
    // focus, so the mouse's pupil never sees the focus frame.
    setFocusPolicy(Qt::TabFocus);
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
    if (b.empty()) return;
    // A new size is drawn whole even when the event that told of it was
    // followed by another (the window's growth for the scope is one).
    const bool resized = image_.width() != b.width() || image_.height() != b.height();
    if (area.empty() && !resized) return;
    if (resized || area.width == b.width()) {
        image_ = toQImage(b);
        update();
        describe();
        return;
    }
    QPainter(&image_).drawImage(area.left, area.top, toQImage(b, area));
    const double k = zoom_ * scope::kWidth / b.width();
    update(QRectF(area.left * k, area.top * k, area.width * k, area.height * k).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// Only a picture drawn anew (cursors, mode, view, language) can change the
// words; the sweep of a tick does not, and costs none of this.
void ScopeWidget::describe() {
    const QString name = toQString(texts::tr("Osciloskop"));
    if (name != accessibleName()) setAccessibleName(name);
    const QString words = toQString(session::scopeDescription(session_.scope()));
    if (words != accessibleDescription()) setAccessibleDescription(words);
}

// The focus frame: the page's focus colour, two pixels wide at 1x, inside
// the picture's edge, where the scope draws no trace.
namespace {
const QColor kFocusFrame{0x30, 0x8c, 0xc6};
}  // namespace

void ScopeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(QRect(QPoint(0, 0), sizeAt(zoom_)), image_);
    if (hasFocus()) {
        const int w = std::max(2, static_cast<int>(std::lround(2 * zoom_)));
        const QRect inner = rect();
        for (const QRect& edge : {QRect(0, 0, inner.width(), w), QRect(0, inner.height() - w, inner.width(), w),
                                  QRect(0, 0, w, inner.height()), QRect(inner.width() - w, 0, w, inner.height())})
            p.fillRect(edge, kFocusFrame);
    }
}

void ScopeWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ScopeWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

int ScopeWidget::layoutX(const QPointF& at) const { return static_cast<int>(std::floor(at.x() / zoom_)); }

void ScopeWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed) pressed(layoutX(event->position()));
}

void ScopeWidget::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && dragged) dragged(layoutX(event->position()));
}

}  // namespace kovarex
