#include "main_window.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "accessibility.h"
#include "captioned_widget.h"
#include "experiment_panel.h"
#include "explanation_strip.h"
#include "scope_widget.h"
#include "language.h"
#include "qt_conversions.h"
#include "scene/dirty_region.h"
#include "texts/translation.h"
#include "scene_widget.h"
#include "trigger_button.h"
#include "window_zoom.h"
#include "zoom.h"

namespace kovarex {

namespace {

QPalette whitePalette(QPalette palette) {
    palette.setColor(QPalette::Window, toQColor(kWindow.color));
    return palette;
}

}  // namespace

MainWindow::MainWindow(TForm1& form, QWidget* parent) : QWidget(parent), form_(form), session_(form) {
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
    // The strip stands right under the scene: the window grows by its height alone.
    layout->setSpacing(0);
    layout->addWidget(scroll_);
    strip_ = new ExplanationStrip(this);
    strip_->hide();
    layout->addWidget(strip_);
    experimentPanel_ = new ExperimentPanel(session_, this);
    experimentPanel_->hide();
    layout->addWidget(experimentPanel_);
    connect(experimentPanel_, &ExperimentPanel::changed, this, [this](int control, double value) {
        const auto& c = session::kExperimentControls[static_cast<size_t>(control)];
        setExperimentValue({&session::parameterDef(c.parameter), value});
    });
    connect(experimentPanel_, &ExperimentPanel::defaultsAsked, this, [this] { resetExperiment(); });
    connect(experimentPanel_, &ExperimentPanel::faultChosen, this,
            [this](int index) { setFault(experimentPanel_->faultChoice(index), false); });
    connect(experimentPanel_, &ExperimentPanel::measurementAsked, this, [this] { publish(session_.askMeasurement()); });
    scope_ = new ScopeWidget(session_, this);
    scope_->hide();
    scope_->pressed = [this](int x) { pressScope(x); };
    scope_->dragged = [this](int x) { dragScope(x); };
    layout->addWidget(scope_);
    createTasksPanel(*layout);

    form_.takeChanges();
    scene_ = new SceneWidget(form_, nullptr);
    scene_->showReadings(session_.readings());
    createWidgets();
    scroll_->setWidget(scene_);
    strip_->standUnder(scene_);
    // The scene moves across without a resize: scrolled, or placed anew.
    connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, strip_, qOverload<>(&QWidget::update));
    zoom_ = std::make_unique<WindowZoom>(WindowZoom::Parts{*this, *scroll_, *scene_, *widgets_, *strip_}, session_);

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::tick);

    // The form's stored properties are all shown at once; what it recorded
    // of them before the window existed is nothing new.
    lastChanges_ = form_.takeChanges();
    syncWidgets(ElementSet().set());
    syncTimer();
    // The form's captions stay Czech; the window shows them in the language chosen.
    followLanguage(*this, [this] {
        if (&texts::currentLanguage() != session_.language()) publish(session_.setLanguage(texts::currentLanguage()));
        updateTitle();
        syncWidgets(ElementSet().set());
        describeScene(*scene_, toQString(session_.sceneDescription()));
        strip_->retranslate();
        experimentPanel_->showExperiment();
        showTasks();
    });

    // The stored outer size, until the window system tells how thick its frame is.
    zoom_->askForSize(QSize(kWindow.outer.width, kWindow.outer.height));
    move(kWindow.outer.left, kWindow.outer.top);
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::widgetFor(ElementId id) const { return id == ElementId::Panel9 ? scene_ : widgets_->widgetFor(id); }

void MainWindow::createWidgets() {
    widgets_ = std::make_unique<FormWidgets>(form_, scene_);
    std::vector<std::pair<int, TriggerButton*>> tabStops;  // tab order, button
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        QWidget* widget = widgets_->widgetFor(id);
        if (auto* captioned = qobject_cast<CaptionedWidget*>(widget))
            connect(captioned, &CaptionedWidget::clicked, this, [this, id] { deliverClick(id); });
        if (auto* button = qobject_cast<TriggerButton*>(widget)) {
            connect(button, &QPushButton::clicked, this, [this, id] { deliverClick(id); });
            tabStops.emplace_back(definitionOf(id).tabOrder, button);
        }
    }

    std::ranges::sort(tabStops);
    for (size_t i = 1; i < tabStops.size(); ++i) setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    if (!tabStops.empty()) firstTabStop_ = tabStops.front().second;
}

void MainWindow::deliverClick(ElementId id) { publish(session_.click(id)); }

void MainWindow::tick() { publish(session_.tick()); }

void MainWindow::syncWithForm() { publish(session_.catchUp()); }

void MainWindow::publish(session::ChangeRecord record) {
    using session::Topic;
    // The strip first, as the window's size follows it.
    if (record.has(Topic::Strip) && session_.explanationShown() == strip_->isHidden())
        zoom_->stripShown(session_.explanationShown());
    lastChanges_ = std::move(record.form);
    // Once here for the scene and whoever reads lastChanges after it.
    lastChanges_.dirty = coalesce(lastChanges_.dirty);
    scene_->redraw(lastChanges_.dirty);
    if (lastChanges_.widgetWritten()) syncWidgets(lastChanges_.elements);
    if (record.has(Topic::Description)) describeScene(*scene_, toQString(session_.sceneDescription()));
    if (record.announcement) announce(*scene_, toQString(record.announcement->text));
    // A hidden strip is brought up to date when it is shown.
    if (record.has(Topic::Strip) && session_.explanationShown()) strip_->setStrip(session_.view().strip);
    if (record.has(Topic::Title)) updateTitle();
    if (record.has(Topic::Experiment)) showExperiment();
    if (record.sound != session::Sound::None) sounds_.play(record.sound);
    const bool zoomed = record.zoom != session::Zoom::Change::None;
    if (zoomed) zoom_->showChange(record.zoom);
    // The explanation shown or hidden changes the fit, with no resize to tell.
    else if (record.has(Topic::Zoom)) zoom_->show();
    if (record.has(Topic::Scope) || (zoomed && session_.scope().shown())) showScope();
    if (record.has(Topic::Tasks)) showTasks();
    syncTimer();
    record.form = lastChanges_;
    emit eventHandled(record);
    if (record.has(Topic::Tools) || record.has(Topic::Zoom) || zoomed) emit toolsChanged();
    if (record.request) emit toolRequested(*record.request);
}

void MainWindow::setExperimentValue(const session::Setting& setting) {
    publish(session_.setParameter(*setting.parameter, setting.value));
}

void MainWindow::resetExperiment() { publish(session_.resetParameters()); }

void MainWindow::showExperiment() {
    // The window grows by the panel as it does by the explanation strip, and
    // the zoom counts it below the scene.
    if (const bool shown = session_.experimentShown(); shown == experimentPanel_->isHidden()) {
        // Hidden, it gives back what it was given: its texts may need another height by then.
        const int height = shown ? experimentPanel_->sizeHint().height() : experimentGrowth_;
        experimentGrowth_ = height;
        const QSize target = size() + QSize(0, shown ? height : -height);
        experimentPanel_->setVisible(shown);
        // The layout forgets the panel's wrapped texts before the window shrinks.
        layout()->activate();
        publish(session_.setExperimentHeight(height));
        if (!session_.zoom().fullScreen()) zoom_->askForSize(target);
    }
    experimentPanel_->showExperiment();
    // The measurement's lines, or another mode's rows of the scope's input,
    // come after the panel was shown: the window follows the panel's height.
    if (session_.experimentShown()) {
        layout()->activate();
        if (const int height = experimentPanel_->sizeHint().height(); height != experimentGrowth_) {
            const QSize target = size() + QSize(0, height - experimentGrowth_);
            experimentGrowth_ = height;
            publish(session_.setExperimentHeight(height));
            if (!session_.zoom().fullScreen()) zoom_->askForSize(target);
        }
    }
}

void MainWindow::syncWidgets(const ElementSet& elements) {
    widgets_->sync(elements);
    ++widgetsRevision_;
    // Qt moves the focus off a button that is hidden only when another one can
    // take it; when no button is left, nothing holds the focus.
    if (QWidget* focus = focusWidget(); focus != nullptr && !focus->isVisibleTo(this)) focus->clearFocus();
}

void MainWindow::syncTimer() {
    const int interval = session_.timerInterval();
    if (timer_.interval() != interval) timer_.setInterval(interval);
    const bool run = session_.timerRuns() && !manualClock_;
    if (run && !timer_.isActive()) timer_.start();
    if (!run && timer_.isActive()) timer_.stop();
}

void MainWindow::setManualClock(bool manual) {
    manualClock_ = manual;
    syncTimer();
}

void MainWindow::choose(session::Tool tool) {
    using session::Tool;
    switch (tool) {
        case Tool::FullScreen: setFullScreenFit(!isFullScreenFit()); return;
        default: break;
    }
    zoom_->reportArea();
    publish(session_.choose(tool));
}

void MainWindow::setHeld(bool held) {
    if (held != session_.pace().held()) choose(session::Tool::Pause);
}

void MainWindow::updateTitle() { setWindowTitle(toQString(session_.title())); }

void MainWindow::setSlowdown(int slowdown) { publish(session_.setSpeed(slowdown)); }

void MainWindow::setLanguage(const texts::Language& language) { publish(session_.setLanguage(language)); }

void MainWindow::setGifRunning(bool running) { publish(session_.setGifRunning(running)); }

void MainWindow::setZoom(int zoom) {
    zoom_->reportArea();
    publish(session_.choose(session::kWholeZoomTools[static_cast<size_t>(clampZoom(zoom) - 1)]));
}

void MainWindow::setExplanationShown(bool shown) {
    if (shown != isExplanationShown()) publish(session_.setExplanationShown(shown));
}

void MainWindow::setFullScreenFit(bool on) {
    if (on == isFullScreenFit()) return;
    session::ChangeRecord record;
    if (on) {
        record = session_.setFullScreen(true);
        zoom_->enterFullScreen();
    } else {
        // The zoom comes back once the window has its size again: until then
        // the scene is still the full screen's, and no size is fitted to it.
        zoom_->leaveFullScreen();
        record = session_.setFullScreen(false);
    }
    record.zoom = session::Zoom::Change::Shown;
    publish(std::move(record));
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const bool maximised = windowState().testFlag(Qt::WindowMaximized);
    if (maximised == session_.zoom().maximised()) return;
    // Maximised, the window shows what fits; given back its size, what it showed before.
    session::ChangeRecord record = session_.setMaximised(maximised);
    if (!(record.has(session::Topic::Zoom))) return;
    record.zoom = session::Zoom::Change::Shown;
    publish(std::move(record));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The fit, and with it what the zoom entries offer, follows the window's size.
    zoom_->show();
    emit toolsChanged();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
    event->accept();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        zoom_->activated();
        // The first tab stop takes the focus when the window is first activated.
        if (firstTabStop_ != nullptr && firstTabStop_->isVisible()) firstTabStop_->setFocus(Qt::ActiveWindowFocusReason);
    } else if (event->type() == QEvent::Move) {
        zoom_->moved();
    }
    return QWidget::event(event);
}

void MainWindow::showScope() {
    const bool shown = session_.scope().shown();
    if (scope_->zoom() != strip_->zoom()) scope_->setZoom(strip_->zoom());
    if (shown != scope_->isVisible()) {
        scope_->setVisible(shown);
        if (!session_.zoom().fullScreen()) {
            const QSize below(0, ScopeWidget::sizeAt(scope_->zoom()).height());
            zoom_->askForSize(shown ? size() + below : size() - below);
        }
    }
    scope_->pictureChanged(session_.scope().changed());
}

}  // namespace kovarex
