#include "main_window.h"

#include <QContextMenuEvent>
#include <QResizeEvent>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "accessibility.h"
#include "bitmap_image.h"
#include "explain/explanation.h"
#include "explanation_strip.h"
#include "label_widget.h"
#include "language.h"
#include "modes/selector_look.h"
#include "panel_widget.h"
#include "qt_conversions.h"
#include "scaling/scaled_scene.h"
#include "scaling/zoom_steps.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"
#include "scene/label_box.h"
#include "scene_widget.h"
#include "texts/translation.h"
#include "trigger_button.h"
#include "window_geometry.h"
#include "zoom.h"

namespace kovarex {

namespace {

QSize sceneLayoutSize() { return toQRect(kSceneRect).size(); }

QPalette whitePalette(QPalette palette) {
    palette.setColor(QPalette::Window, toQColor(kWindow.color));
    return palette;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    installAccessibility();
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
    strip_ = new ExplanationStrip(this);
    strip_->hide();
    layout->addWidget(strip_);

    form_.takeChanges();
    scene_ = new SceneWidget(form_, nullptr);
    createWidgets();
    scroll_->setWidget(scene_);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);

    syncWidgets(ElementSet().set());
    syncTimer();
    timerWasEnabled_ = form_.Timer1.Enabled;
    // The form's captions stay Czech; the window shows them in the language chosen.
    followLanguage(*this, [this] {
        updateTitle();
        syncWidgets(ElementSet().set());
        describeScene(*scene_, form_);
        strip_->retranslate();
    });

    // The stored outer size, until the window system tells how thick its frame is.
    askForSize(QSize(kWindow.outer.width, kWindow.outer.height));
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
    // Once here for the scene and whoever reads lastChanges after it.
    lastChanges_.dirty = coalesce(lastChanges_.dirty);
    scene_->redraw(lastChanges_.dirty);
    if (lastChanges_.widgetWritten()) syncWidgets(lastChanges_.elements);
    if (describedPartChanged(lastChanges_)) describeScene(*scene_, form_);
    // A hidden strip is brought up to date when it is shown.
    if (explanationShown_) strip_->setStrip(explain::stripOf(form_));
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
        if (widget->isHidden() == e.visible()) widget->setVisible(e.visible());
        switch (e.kind()) {
            case Kind::Panel: {
                auto* panel = static_cast<PanelWidget*>(widget);
                panel->setCaption(toQString(texts::tr(e.caption())));
                panel->setColor(toQColor(e.color()));
                panel->setBevel(e.bevelOuter());
                panel->setPressed(isPressed(e));
                break;
            }
            case Kind::Label: static_cast<LabelWidget*>(widget)->setCaption(toQString(texts::tr(e.caption()))); break;
            case Kind::Button: {
                auto* button = static_cast<TriggerButton*>(widget);
                button->setText(toQString(texts::tr(e.caption())));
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
        widget->setGeometry(shownGeometry(id, shownZoom_));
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
    const int sceneHeight = picture.height();
    if (explanationShown_) {
        Bitmap withStrip(picture.width(), sceneHeight + ExplanationStrip::sizeAt(scale).height());
        for (int y = 0; y < sceneHeight; ++y) std::copy_n(picture.row(y), picture.width(), withStrip.row(y));
        picture = std::move(withStrip);
    }
    const Rect scene{0, 0, picture.width(), sceneHeight};
    drawWidgetsOver(picture, scale, {&scene, 1});
    if (explanationShown_) copyInto(strip_->picture(scale), {0, sceneHeight}, picture);
    return picture;
}

QImage MainWindow::grabScene(int scale) const { return toQImage(scenePicture(scale)); }

void MainWindow::drawWidgetsOver(Bitmap& picture, int scale, std::span<const Rect> areas) const {
    // The widgets standing on the scene, in their stacking order (each draws
    // its own children), with their rectangles at zoom `scale`.
    struct Under {
        QWidget* widget;
        Rect at;
    };
    std::vector<Under> under;
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        QWidget* widget = widgetFor(id);
        if (widget == nullptr || widget->parentWidget() != scene_ || widget->isHidden()) continue;
        const Rect at = toRect(shownGeometry(id, scale));
        if (std::ranges::any_of(areas, [&at](const Rect& a) { return intersects(a, at); })) under.push_back({widget, at});
    }
    if (under.empty()) return;
    // The widgets are drawn as the window draws them at zoom `scale`: their
    // captions at that size, not enlarged. Zooming them there and back costs
    // more than the rest, so only areas that reach a widget ask for it.
    auto* self = const_cast<MainWindow*>(this);
    const bool rezoom = !sameZoom(scale, shownZoom_);
    if (rezoom) self->zoomChildWidgets(scale);
    const Rect scene{0, 0, picture.width(), kSceneRect.height * scale};
    const QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    for (const Under& u : under) {
        for (const Rect& a : areas) {
            const Rect part = intersect(intersect(a, u.at), scene);
            if (part.empty()) continue;
            QImage patch = toQImage(picture, part);
            u.widget->render(&patch, QPoint(u.at.left - part.left, u.at.top - part.top), QRegion(), flags);
            copyInto(patch, {part.left, part.top}, picture);
        }
    }
    if (rezoom) self->zoomChildWidgets(shownZoom_);
}

QRect MainWindow::shownGeometry(ElementId id, double zoom) const {
    Rect layout = form_[id].bounds();
    if (const auto* label = qobject_cast<const LabelWidget*>(widgetFor(id)))
        layout = shownLabelBox(layout, label->captionWidth());
    return zoomed(toQRect(layout), zoom);
}

void MainWindow::zoomChildWidgets(double zoom) {
    for (int i = 0; i < kElementCount; ++i) {
        QWidget* widget = widgets_[static_cast<size_t>(i)];
        if (widget == nullptr || widget == scene_) continue;
        if (auto* captioned = qobject_cast<CaptionedWidget*>(widget)) captioned->setZoom(zoom);
        if (auto* button = qobject_cast<TriggerButton*>(widget)) button->setZoom(zoom);
        widget->setGeometry(shownGeometry(static_cast<ElementId>(i), zoom));
    }
}

void MainWindow::setHeld(bool held) {
    playback_.setHeld(held);
    updateTitle();
    syncTimer();
}

void MainWindow::updateTitle() { setWindowTitle(toQString(playback_.title())); }

void MainWindow::step() {
    if (playback_.held() && form_.Timer1.Enabled) tick();
}

void MainWindow::setSlowdown(int slowdown) {
    playback_.setSlowdown(slowdown);
    syncTimer();
}

void MainWindow::setZoom(int zoom) {
    zoom = clampZoom(zoom);
    if (zoom == zoom_ && !fitting_) return;
    zoom_ = zoom;
    fitting_ = !zoomFits(zoom_);
    showZoom();
    // Also before the window is first shown, so that it opens at its size.
    if (!fillsScreen()) fitWindowToZoom();
}

void MainWindow::fitToWindow() {
    fitting_ = true;
    showZoom();
}

bool MainWindow::fillsScreen() const { return fullScreenFit_ || maximised_; }

double MainWindow::fitFactor() const {
    // The explanation below the scene keeps its height; the scene fits in the rest.
    const QSize layout = sceneLayoutSize();
    return largestFactorThatFits(layout.width(), layout.height(), width(), height() - belowScene(zoom_).height());
}

bool MainWindow::zoomFits(int zoom) const {
    return !fillsScreen() || zoom < fitFactor() || sameZoom(zoom, fitFactor());
}

int MainWindow::pictureScale() const { return compositeScaleFor(shownZoom_); }

std::vector<double> MainWindow::zoomStepsNow() const {
    return kovarex::zoomStepsNow(fitFactor(), fitting_, fillsScreen());
}

void MainWindow::stepZoom(int direction) {
    const double next = nextZoomStep(zoomStepsNow(), shownZoom_, direction);
    if (sameZoom(next, shownZoom_)) return;
    if (sameZoom(next, std::round(next))) setZoom(static_cast<int>(std::round(next)));
    else fitToWindow();
}

void MainWindow::zoomIn() { stepZoom(+1); }
void MainWindow::zoomOut() { stepZoom(-1); }
bool MainWindow::canZoomIn() const { return !sameZoom(nextZoomStep(zoomStepsNow(), shownZoom_, +1), shownZoom_); }
bool MainWindow::canZoomOut() const { return !sameZoom(nextZoomStep(zoomStepsNow(), shownZoom_, -1), shownZoom_); }

void MainWindow::showZoom() {
    const double zoom = fitting_ ? fitFactor() : zoom_;
    if (!sameZoom(zoom, shownZoom_)) {
        shownZoom_ = zoom;
        scene_->setZoom(shownZoom_);
        zoomChildWidgets(shownZoom_);
    }
    strip_->setZoom(zoom_);
    alignScene();
    emit zoomShown();
}

void MainWindow::alignScene() {
    Qt::Alignment alignment = Qt::AlignCenter;
    if (!fitting_ && !fillsScreen()) {
        // At its own size the window keeps the scene in its top-left corner, the
        // frame's slack to the right and below; enlarged by hand, it centres it.
        const QSize own = zoomed(clientSizeFor(QSize(kWindow.outer.width, kWindow.outer.height), frameMargins(),
                                               sceneLayoutSize()),
                                 zoom_) +
                          belowScene(zoom_);
        alignment = (width() > own.width() ? Qt::AlignHCenter : Qt::AlignLeft) |
                    (height() > own.height() ? Qt::AlignVCenter : Qt::AlignTop);
    }
    if (scroll_->alignment() != alignment) scroll_->setAlignment(alignment);
}

void MainWindow::setExplanationShown(bool shown) {
    if (shown == explanationShown_) return;
    const QSize strip(0, ExplanationStrip::sizeAt(zoom_).height());
    explanationShown_ = shown;
    if (shown) strip_->setStrip(explain::stripOf(form_));
    strip_->setVisible(shown);
    // Grown and shrunk by the strip alone, so that switching it off gives back
    // the window exactly as it was.
    if (!fullScreenFit_) askForSize(shown ? size() + strip : size() - strip);
}

// What the window holds below the scene at a zoom: the explanation's height
// while it is shown, nothing otherwise.
QSize MainWindow::belowScene(int zoom) const {
    return {0, explanationShown_ ? ExplanationStrip::sizeAt(zoom).height() : 0};
}

void MainWindow::setFullScreenFit(bool on) {
    if (on == fullScreenFit_) return;
    if (on) {
        zoomBeforeFullScreen_ = zoom_;
        fittingBeforeFullScreen_ = fitting_;
        geometryBeforeFullScreen_ = geometry();
        fullScreenFit_ = true;
        fitting_ = true;
        showFullScreen();
        // Also where no window manager acts on the full-screen state.
        setGeometry(screen() != nullptr ? screen()->geometry() : geometry());
        showZoom();
        return;
    }
    fullScreenFit_ = false;
    showNormal();
    setGeometry(geometryBeforeFullScreen_);
    zoom_ = zoomBeforeFullScreen_;
    fitting_ = fittingBeforeFullScreen_;
    showZoom();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool maximised = windowState().testFlag(Qt::WindowMaximized) && !fullScreenFit_;
    if (maximised == maximised_) return;
    maximised_ = maximised;
    // Maximised, the window shows what fits; given back its size, what it showed before.
    if (maximised) {
        zoomBeforeMaximised_ = zoom_;
        fittingBeforeMaximised_ = fitting_;
        fitting_ = true;
    } else {
        zoom_ = zoomBeforeMaximised_;
        fitting_ = fittingBeforeMaximised_;
    }
    showZoom();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showZoom();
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
    } else if (event->type() == QEvent::Move && !fillsScreen() && frameMargins() != fittedFrame_) {
        // A window that is never activated (no window manager, or one that keeps
        // new windows from taking the focus) learns its frame when it is placed.
        fitOuterSizeToFrame();
    }
    return QWidget::event(event);
}

QMargins MainWindow::frameMargins() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void MainWindow::askForSize(const QSize& size) {
    askedSize_ = size;
    resize(size);
}

void MainWindow::fitOuterSizeToFrame() {
    // A window manager that gives the window a size of its own, as a kiosk or
    // tiling one does, is not asked again: it refuses, and the window would go
    // on showing what it drew at the refused size.
    if (size() != askedSize_) return;
    fittedFrame_ = frameMargins();
    if (fitting_ || fillsScreen()) return;
    if (zoom_ != 1) {
        fitWindowToZoom();
        return;
    }
    const QSize client = clientSizeFor(QSize(kWindow.outer.width, kWindow.outer.height), frameMargins(), scene_->size()) +
                         belowScene(1);
    if (client != size()) askForSize(client);
}

void MainWindow::fitWindowToZoom() {
    const QMargins frame = frameMargins();
    fittedFrame_ = frame;
    const QSize layoutClient = clientSizeFor(QSize(kWindow.outer.width, kWindow.outer.height), frame, sceneLayoutSize());
    QSize client = zoomed(layoutClient, zoom_) + belowScene(zoom_);
    if (screen() == nullptr) {
        askForSize(client);
        return;
    }
    // Within the screen: what does not fit scrolls, and the window moves back
    // onto the screen where it would stick out.
    const QRect available = screen()->availableGeometry();
    client = client.boundedTo(available.size().shrunkBy(frame));
    askForSize(client);
    const QSize outer = client.grownBy(frame);
    QPoint corner = frameGeometry().topLeft();
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    if (corner != frameGeometry().topLeft()) move(corner);
}

}  // namespace kovarex
