/*
 * A push button that takes its name and font from an element's definition and is also clicked by
 * Enter.
 */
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
    // With auto-default on, QPushButton would itself click on Enter, repeats included.
    setAutoDefault(false);
    setFont(fontFor(def.font));
}

// As QPushButton paints itself, with the painter fitted to ratios below 1.
void TriggerButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    fitPainterBelowRatioOne(painter);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void TriggerButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter and the repeats
    // of a held key go on to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kovarex
