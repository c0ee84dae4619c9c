/*
 * Mirrors the form in Qt widgets. Construction builds the scene widget, then the element widgets
 * inside it, and copies the form's state to them. From then on a click or timer tick goes to the
 * form first, and afterEvent then redraws the dirty areas and brings widgets and timer into line.
 * State flows back one way, from form to widgets, so a property set directly on a widget lasts
 * only until the next sync that finds it different.
 */
#include "main_window.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "label_widget.h"
#include "panel_widget.h"
#include "qt_conversions.h"
#include "scene/compositor.h"
#include "scene_widget.h"
#include "trigger_button.h"
#include "window_geometry.h"

namespace kovarex {

namespace {

QPalette whitePalette(QPalette palette) {
    palette.setColor(QPalette::Window, toQColor(kWindow.color));
    return palette;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setWindowTitle(toQString(kWindow.caption));
    setPalette(whitePalette(palette()));
    setAutoFillBackground(true);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setPalette(whitePalette(scroll_->viewport()->palette()));
    scroll_->viewport()->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    // Lets the paint boxes run their pending handlers before the scene widget exists. The returned
    // rectangles are dropped because there is nothing to redraw yet.
    form_.processPaints();
    scene_ = new SceneWidget(form_, nullptr);
    createWidgets();
    // The scene was created without a parent; the scroll area takes ownership of it here.
    scroll_->setWidget(scene_);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);

    syncWidgets();
    syncTimer();

    // The stored outer size, until the window system tells how thick its frame is.
    resize(kWindow.outer.width, kWindow.outer.height);
    move(kWindow.outer.left, kWindow.outer.top);
}

MainWindow::~MainWindow() = default;

void MainWindow::createWidgets() {
    std::vector<std::pair<int, TriggerButton*>> tabStops;  // tab order, button
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        const ElementDef& def = definitionOf(id);
        if (id == ElementId::Panel9) {
            widgets_[static_cast<size_t>(i)] = scene_;
            continue;
        }
        // The parent's widget is looked up in the array this loop is still filling, so a parent
        // must have a lower index than its children. Otherwise the lookup gives null and the child
        // would become a window of its own.
        QWidget* parent = def.parent == ElementId::None ? nullptr : widgetFor(def.parent);
        QWidget* widget = nullptr;
        switch (def.kind) {
            case Kind::Panel: {
                auto* panel = new PanelWidget(def, parent);
                connect(panel, &PanelWidget::clicked, this, [this, id] { deliverClick(id); });
                widget = panel;
                break;
            }
            case Kind::Label: {
                auto* label = new LabelWidget(def, parent);
                connect(label, &LabelWidget::clicked, this, [this, id] { deliverClick(id); });
                widget = label;
                break;
            }
            case Kind::Button: {
                auto* button = new TriggerButton(def, parent);
                connect(button, &QPushButton::clicked, this, [this, id] { deliverClick(id); });
                tabStops.emplace_back(def.tabOrder, button);
                widget = button;
                break;
            }
            case Kind::Picture:
            case Kind::PaintBox: break;
        }
        // Pictures and paint boxes store null here, which syncWidgets skips.
        widgets_[static_cast<size_t>(i)] = widget;
    }

    // Pairs compare by their first member, so the buttons end up in tab order whatever their
    // element index.
    std::ranges::sort(tabStops);
    for (size_t i = 1; i < tabStops.size(); ++i) setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    if (!tabStops.empty()) firstTabStop_ = tabStops.front().second;
}

void MainWindow::deliverClick(ElementId id) {
    form_.click(id);
    afterEvent();
}

void MainWindow::tick() {
    form_.timerTick();
    afterEvent();
}

void MainWindow::syncWithForm() { afterEvent(); }

void MainWindow::afterEvent() {
    // The call also empties the form's list of dirty rectangles, so the result is kept and handed
    // to the scene; a second call would not return them again.
    const std::vector<Rect> dirty = form_.processPaints();
    scene_->redraw(dirty);
    syncWidgets();
    syncTimer();
}

void MainWindow::syncWidgets() {
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        QWidget* widget = widgetFor(id);
        // The scene widget stands for Panel9 but is placed by the scroll area, so the form's
        // bounds must not be applied to it.
        if (widget == nullptr || widget == scene_) continue;
        const Element& e = form_[id];
        // Both sides count from the parent's corner, so no offsets are added.
        widget->setGeometry(toQRect(e.bounds()));
        // isHidden reports the widget's own flag, while isVisible would also be false under a
        // hidden parent. Equal values here mean a mismatch: hidden and wanted visible, or shown
        // and wanted hidden.
        if (widget->isHidden() == e.visible()) widget->setVisible(e.visible());
        switch (e.kind()) {
            case Kind::Panel: {
                auto* panel = static_cast<PanelWidget*>(widget);
                // The panel's setters return early on an unchanged value, so calling them after
                // every event causes no needless repaint.
                panel->setCaption(toQString(e.caption()));
                panel->setColor(toQColor(e.color()));
                panel->setBevel(e.bevelOuter());
                break;
            }
            case Kind::Label: static_cast<LabelWidget*>(widget)->setCaption(toQString(e.caption())); break;
            case Kind::Button: {
                auto* button = static_cast<TriggerButton*>(widget);
                button->setText(toQString(e.caption()));
                QPalette palette = button->palette();
                // Setting a palette makes Qt notify and repaint the button, so it is done only
                // when the colour differs.
                if (palette.color(QPalette::Button) != toQColor(e.color())) {
                    palette.setColor(QPalette::Button, toQColor(e.color()));
                    button->setPalette(palette);
                }
                break;
            }
            case Kind::Picture:
            case Kind::PaintBox: break;
        }
    }
    // Qt moves the focus off a button that is hidden only when another one can
    // take it; when no button is left, nothing holds the focus.
    if (QWidget* focus = focusWidget(); focus != nullptr && !focus->isVisibleTo(this)) focus->clearFocus();
}

void MainWindow::syncTimer() {
    // Changing the interval of a running QTimer starts its countdown again. Without the
    // comparison, each click would put off the next tick.
    if (timer_.interval() != form_.Timer1.Interval) timer_.setInterval(form_.Timer1.Interval);
    // A QTimer with interval 0 fires on every pass of the event loop; here such an interval means
    // stopped.
    const bool run = form_.Timer1.Enabled && form_.Timer1.Interval > 0 && !manualClock_;
    // start() on an active timer would also restart the countdown, hence the isActive check.
    if (run && !timer_.isActive()) timer_.start();
    if (!run && timer_.isActive()) timer_.stop();
}

void MainWindow::setManualClock(bool manual) {
    manualClock_ = manual;
    // Applies the switch at once: a running timer stops, and leaving manual mode starts it again
    // if the form has it enabled.
    syncTimer();
}

QImage MainWindow::grabScene(qreal scale) const {
    const QSize size = scene_->size();
    // The image is sized in device pixels, while its pixel ratio lets the widgets paint in their
    // own coordinates. A 633 x 377 scene at 1.5 gives 949.5 x 565.5, rounded to 950 x 566.
    QImage image(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    scene_->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

bool MainWindow::event(QEvent* event) {
    // The flag limits this to the first activation, so later ones neither undo the user's resizing
    // nor move the focus.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        fitOuterSizeToFrame();
        // The first tab stop takes the focus when the window is first activated.
        if (firstTabStop_ != nullptr && firstTabStop_->isVisible()) firstTabStop_->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QWidget::event(event);
}

void MainWindow::fitOuterSizeToFrame() {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    // QRect's right and bottom are inclusive on both rectangles, so the plain differences are the
    // frame's thickness: inner right 899 and outer right 907 give 8.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QSize client = clientSizeFor(QSize(kWindow.outer.width, kWindow.outer.height), frame, scene_->size());
    if (client != size()) resize(client);
}

}  // namespace kovarex
