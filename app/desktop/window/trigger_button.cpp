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

TriggerButton::Look TriggerButton::look() const {
    return {hasFocus(), window()->testAttribute(Qt::WA_KeyboardFocusChange), underMouse(), isDown(),
            window()->isActiveWindow(), palette().currentColorGroup()};
}

void TriggerButton::showLook(const Look& look) {
    if (look == shownLook_) return;
    shownLook_ = look;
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
    if (shownLook_) {
        // As QStyleOption::initFrom and QWidget::palette would have it for the
        // button whose look this is.
        const auto set = [&option](QStyle::StateFlag flag, bool on) { option.state.setFlag(flag, on); };
        set(QStyle::State_HasFocus, shownLook_->focus);
        set(QStyle::State_KeyboardFocusChange, shownLook_->keyboardFocus);
        set(QStyle::State_MouseOver, shownLook_->hovered);
        set(QStyle::State_Sunken, shownLook_->pressed);
        set(QStyle::State_Raised, !isFlat() && !shownLook_->pressed);
        set(QStyle::State_Active, shownLook_->activeWindow);
        option.palette.setCurrentColorGroup(shownLook_->colours);
    }
    option.rect = QRect(0, 0, qRound(width() / zoom_), qRound(height() / zoom_));
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace kovarex
