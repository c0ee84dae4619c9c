#include "label_widget.h"

#include <QPainter>

#include "fonts.h"

namespace kovarex {

LabelWidget::LabelWidget(const ElementDef& def, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(def.name.data(), static_cast<qsizetype>(def.name.size())));
    setFocusPolicy(Qt::NoFocus);
    setFont(fontFor(def.font));
}

void LabelWidget::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption_);
}

void LabelWidget::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*event, *this)) emit clicked();
}

}  // namespace kovarex
