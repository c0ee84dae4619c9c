/*
 * Paints a panel from its stored colour, bevel and caption; setters ignore unchanged values, and a
 * new colour or bevel schedules a repaint while a new pressed state only notifies assistive
 * technology.
 */
#include "panel_widget.h"

#include <QAccessible>
#include <QPainter>

#include "bevel.h"
#include "ratio_below_one.h"

namespace kovarex {

PanelWidget::PanelWidget(const ElementDef& def, QWidget* parent)
    : CaptionedWidget(def, parent), bevel_(def.bevel), bevelWidth_(def.bevelWidth), clickable_(isClickable(def)) {
    // Qt then skips erasing the background, so paintEvent must cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelWidget::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void PanelWidget::setBevel(Bevel bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    update();
}

void PanelWidget::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    QAccessible::State changed;
    // These flags mark which states changed, not their new values, so both are true on release
    // too.
    changed.checked = changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fitPainterBelowRatioOne(painter);
    scaleToZoom(painter);
    const QRect inside = drawBevel(painter, layoutRect(), bevel_, bevelWidth_);
    painter.fillRect(inside, color_);
    if (caption().isEmpty()) return;
    painter.setPen(Qt::black);
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, caption());
}

}  // namespace kovarex
