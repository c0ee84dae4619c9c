#include "scene_widget.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>
#include <vector>

#include "explain/part_areas.h"
#include "texts/translation.h"

#include "bitmap_image.h"
#include "qt_conversions.h"
#include "ratio_below_one.h"
#include "scene/compositor.h"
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

void SceneWidget::setZoom(double zoom) {
    zoom_ = zoom;
    setFixedSize(zoomed(toQRect(kSceneRect).size(), zoom_));
    fitToScreen(devicePixelRatioF());
    update();
}

void SceneWidget::fitToScreen(qreal devicePixelRatio) {
    ratio_ = devicePixelRatio;
    const int scale = compositeScaleFor(zoom_ * devicePixelRatio);
    if (scale != scene_.scale() || image_.isNull()) {
        scene_ = ScaledScene(form_, scale);
        image_ = QImage(scene_.pixels().width(), scene_.pixels().height(), QImage::Format_RGB32);
        copyToImage(kSceneRect);
    }
    // The image then covers the widget's size in the widget's own units.
    image_.setDevicePixelRatio(static_cast<qreal>(scale) / zoom_);
}

void SceneWidget::copyToImage(const Rect& r) {
    const Rect layoutArea = intersect(r, kSceneRect);
    if (layoutArea.empty()) return;
    const Rect area = scaled(layoutArea, scene_.scale());
    const Bitmap& pixels = scene_.pixels();
    // Kept in the window system's own pixel format, so that a repaint copies only
    // the clipped area instead of converting the whole image first.
    for (int y = area.top; y < area.bottom(); ++y)
        toQRgbRow(pixels.row(y) + area.left, reinterpret_cast<QRgb*>(image_.scanLine(y)) + area.left, area.width);
}

void SceneWidget::redraw(std::span<const Rect> coalesced) {
    // The ratio of the last paint: asking the widget looks it up through its
    // screen, and a move to a screen of another ratio repaints everything anyway.
    const bool oneToOne = scene_.scale() == zoom_ * ratio_;
    changed_.clear();
    std::vector<Rect> areas;
    areas.reserve(coalesced.size());
    for (const Rect& r : coalesced) {
        const Rect changed = scene_.redraw(r);
        if (changed.empty()) continue;
        changed_.push_back(changed);
        copyToImage(changed);
        const QRect area = zoomed(toQRect(changed), zoom_);
        // Scaled down smoothly, the device pixels just outside mix in what changed.
        areas.push_back(toRect(oneToOne ? area : area.adjusted(-1, -1, 1, 1)));
    }
    // One request for the whole change.
    if (!areas.empty()) update(toQRegion(areas));
}

QString SceneWidget::toolTipAt(const QPoint& pos) const {
    // Layout coordinates: a zoomed pixel belongs to the layout pixel it enlarges.
    const std::optional<explain::PartArea> part = explain::partAt(
        form_, {static_cast<int>(std::floor(pos.x() / zoom_)), static_cast<int>(std::floor(pos.y() / zoom_))});
    if (!part) return {};
    const QString tip = QStringLiteral("<b>%1</b><br>%2")
        .arg(toQString(texts::tr(part->name)).toHtmlEscaped(), toQString(texts::tr(part->role)).toHtmlEscaped());
    const std::string reading = readings_ == nullptr ? std::string() : session::partReading(part->key, *readings_);
    if (reading.empty()) return tip;
    return tip + QStringLiteral("<br>") + toQString(reading).toHtmlEscaped();
}

bool SceneWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), tip, this);
    return true;
}

void SceneWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    fitPainterBelowRatioOne(painter);
    const qreal ratio = painter.device()->devicePixelRatioF();
    fitToScreen(ratio);
    if (scene_.scale() != zoom_ * ratio) {
        // Fractional, below 1 or above the largest scale: every device pixel
        // mixes the scene pixels it covers. The whole image, clipped: a partial
        // source rectangle would be mapped with its own rounding and leave seams.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QPoint(0, 0), image_);
        return;
    }
    // Drawn 1:1: copy just the invalidated rectangles, each a plain block copy,
    // instead of clipping the whole image against a region of many rectangles.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Image pixels per widget pixel: the ratio, also where only the product of a
    // fractional zoom and ratio is whole. Where the ratio itself is whole every
    // rectangle maps onto whole device pixels and the copy stays inside it, so
    // the clip (a region intersection per rectangle) is needed only where a
    // fractional ratio could round a source edge outward.
    const qreal device = ratio;
    const bool wholeRatio = device == std::floor(device);
    for (const QRect& r : event->region()) {
        if (!wholeRatio) painter.setClipRect(r);
        painter.drawImage(QRectF(r), image_, QRectF(r.left() * device, r.top() * device, r.width() * device,
                                                   r.height() * device));
    }
}

}  // namespace kovarex
