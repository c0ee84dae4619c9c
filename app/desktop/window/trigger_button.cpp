#include "trigger_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "fonts.h"
#include "ratio_below_one.h"

namespace kovarex {

TriggerButton::TriggerButton(const ElementDef& def, QWidget* parent) : QPushButton(parent) {
    setObjectName(QString::fromLatin1(def.name.data(), static_cast<qsizetype>(def.name.size())));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setFont(fontFor(def.font));
}

void TriggerButton::setZoom(double zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    update();
}

void TriggerButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// As QPushButton paints itself, but at the button's layout size through a
// painter that enlarges (frame, face and caption keep their proportions at every
// zoom) and that is fitted to ratios below 1.
void TriggerButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    fitPainterBelowRatioOne(painter);
    painter.scale(zoom_, zoom_);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, qRound(width() / zoom_), qRound(height() / zoom_));
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace kovarex
