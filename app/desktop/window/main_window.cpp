#include "main_window.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "accessibility.h"
#include "bitmap_image.h"
#include "label_widget.h"
#include "panel_widget.h"
#include "qt_conversions.h"
#include "scene/compositor.h"
#include "scene_widget.h"
#include "trigger_button.h"
#include "window_geometry.h"
#include "zoom.h"

namespace kovarex {

namespace {

QPalette whitePalette(QPalette palette) {
    palette.setColor(QPalette::Window, toQColor(kWindow.color));
    return palette;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    installAccessibility();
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
    // A right-click on a scroll bar opens the window's menu too.
    scroll_->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    scroll_->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    form_.processPaints();
    scene_ = new SceneWidget(form_, nullptr);
    createWidgets();
    scroll_->setWidget(scene_);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);

    syncWidgets(ElementSet().set());
    syncTimer();
    timerWasEnabled_ = form_.Timer1.Enabled;
    describeScene(*scene_, form_);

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
        widgets_[static_cast<size_t>(i)] = widget;
    }

    std::ranges::sort(tabStops);
    for (size_t i = 1; i < tabStops.size(); ++i) setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    if (!tabStops.empty()) firstTabStop_ = tabStops.front().second;
}

void MainWindow::deliverClick(ElementId id) {
    form_.click(id);
    afterEvent();
}

void MainWindow::tick() {
    const bool runs = form_.Timer1.Enabled;
    form_.timerTick();
    afterEvent();
    if (runs) emit ticked();
}

void MainWindow::syncWithForm() { afterEvent(); }

namespace {

// What the scene description reads: the selectors for the mode and the two
// crossing pictures for the conducting transistor (the timer for the running
// state comes separately).
constexpr std::array kDescribed{ElementId::Panel2, ElementId::Panel3, ElementId::Panel4, ElementId::Panel5,
                                ElementId::Panel6, ElementId::Panel8, ElementId::Image17, ElementId::Image22};

bool describedPartChanged(const FormChanges& c) {
    return c.timer || std::ranges::any_of(kDescribed, [&c](ElementId id) { return c.touches(id); });
}

}  // namespace

void MainWindow::afterEvent() {
    lastChanges_ = form_.takeChanges();
    scene_->redraw(lastChanges_.dirty);
    if (lastChanges_.elements.any()) syncWidgets(lastChanges_.elements);
    if (describedPartChanged(lastChanges_)) describeScene(*scene_, form_);
    // What START shows is recorded before the timer counts its first interval.
    const bool started = form_.Timer1.Enabled && !timerWasEnabled_;
    timerWasEnabled_ = form_.Timer1.Enabled;
    if (started) emit animationStarted();
    syncTimer();
    emit eventHandled();
}

void MainWindow::syncWidgets(const ElementSet& elements) {
    for (int i = 0; i < kElementCount; ++i) {
        if (!elements.test(static_cast<size_t>(i))) continue;
        const auto id = static_cast<ElementId>(i);
        QWidget* widget = widgetFor(id);
        if (widget == nullptr || widget == scene_) continue;
        const Element& e = form_[id];
        widget->setGeometry(zoomed(toQRect(e.bounds()), zoom_));
        if (widget->isHidden() == e.visible()) widget->setVisible(e.visible());
        switch (e.kind()) {
            case Kind::Panel: {
                auto* panel = static_cast<PanelWidget*>(widget);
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
    const int interval = playback_.realInterval(form_.Timer1.Interval);
    if (timer_.interval() != interval) timer_.setInterval(interval);
    const bool run = form_.Timer1.Enabled && form_.Timer1.Interval > 0 && !manualClock_ && !playback_.held();
    if (run && !timer_.isActive()) timer_.start();
    if (!run && timer_.isActive()) timer_.stop();
}

void MainWindow::setManualClock(bool manual) {
    manualClock_ = manual;
    syncTimer();
}

Bitmap MainWindow::scenePicture(int scale) const {
    // The scene the screen shows is reused when it is at that scale already, as
    // on every tick the history records at zoom 1; only the widgets' own
    // rectangles go through a QImage.
    Bitmap picture = scene_->compositeScale() == scale ? scene_->pixels() : compositeScene(form_, scale);
    // The child widgets are drawn as the window draws them at zoom `scale`:
    // their captions at that size, not enlarged.
    auto* self = const_cast<MainWindow*>(this);
    if (scale != zoom_) self->zoomChildWidgets(scale);
    const QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    for (QObject* child : scene_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isHidden()) continue;
        const Rect area = intersect(toRect(widget->geometry()), {0, 0, picture.width(), picture.height()});
        if (area.empty()) continue;
        QImage patch = toQImage(picture, area);
        widget->render(&patch, widget->pos() - QPoint(area.left, area.top), QRegion(), flags);
        copyInto(patch, {area.left, area.top}, picture);
    }
    if (scale != zoom_) self->zoomChildWidgets(zoom_);
    return picture;
}

QImage MainWindow::grabScene(int scale) const { return toQImage(scenePicture(scale)); }

void MainWindow::zoomChildWidgets(int zoom) {
    for (int i = 0; i < kElementCount; ++i) {
        QWidget* widget = widgets_[static_cast<size_t>(i)];
        if (widget == nullptr || widget == scene_) continue;
        if (auto* captioned = qobject_cast<CaptionedWidget*>(widget)) captioned->setZoom(zoom);
        if (auto* button = qobject_cast<TriggerButton*>(widget)) button->setZoom(zoom);
        widget->setGeometry(zoomed(toQRect(form_[static_cast<ElementId>(i)].bounds()), zoom));
    }
}

void MainWindow::setHeld(bool held) {
    playback_.setHeld(held);
    setWindowTitle(playback_.title(toQString(kWindow.caption)));
    syncTimer();
}

void MainWindow::step() {
    if (playback_.held() && form_.Timer1.Enabled) tick();
}

void MainWindow::setSlowdown(int slowdown) {
    playback_.setSlowdown(slowdown);
    syncTimer();
}

void MainWindow::setZoom(int zoom) {
    zoom = clampZoom(zoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    scene_->setZoom(zoom_);
    zoomChildWidgets(zoom_);
    if (!fullScreenFit_ && activated_) fitWindowToZoom();
}

void MainWindow::setFullScreenFit(bool on) {
    if (on == fullScreenFit_) return;
    fullScreenFit_ = on;
    if (on) {
        zoomBeforeFullScreen_ = zoom_;
        geometryBeforeFullScreen_ = geometry();
        scroll_->setAlignment(Qt::AlignCenter);
        showFullScreen();
        const QRect screenRect = screen() != nullptr ? screen()->geometry() : geometry();
        // Also where no window manager acts on the full-screen state.
        setGeometry(screenRect);
        setZoom(largestZoomThatFits(scene_->size() / zoom_, screenRect.size()));
        return;
    }
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showNormal();
    setGeometry(geometryBeforeFullScreen_);
    setZoom(zoomBeforeFullScreen_);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
    event->accept();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        // Started full screen, the window keeps the screen's size.
        if (!fullScreenFit_) fitOuterSizeToFrame();
        // The first tab stop takes the focus when the window is first activated.
        if (firstTabStop_ != nullptr && firstTabStop_->isVisible()) firstTabStop_->setFocus(Qt::ActiveWindowFocusReason);
    }
    return QWidget::event(event);
}

QMargins MainWindow::frameMargins() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void MainWindow::fitOuterSizeToFrame() {
    if (zoom_ != 1) {
        fitWindowToZoom();
        return;
    }
    const QSize client = clientSizeFor(QSize(kWindow.outer.width, kWindow.outer.height), frameMargins(), scene_->size());
    if (client != size()) resize(client);
}

void MainWindow::fitWindowToZoom() {
    const QMargins frame = frameMargins();
    const QSize layoutClient = clientSizeFor(QSize(kWindow.outer.width, kWindow.outer.height), frame, scene_->size() / zoom_);
    QSize client = zoomed(layoutClient, zoom_);
    if (screen() == nullptr) {
        resize(client);
        return;
    }
    // Within the screen: what does not fit scrolls, and the window moves back
    // onto the screen where it would stick out.
    const QRect available = screen()->availableGeometry();
    client = client.boundedTo(available.size().shrunkBy(frame));
    resize(client);
    const QSize outer = client.grownBy(frame);
    QPoint corner = frameGeometry().topLeft();
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    if (corner != frameGeometry().topLeft()) move(corner);
}

}  // namespace kovarex
