#include "window_zoom.h"

#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

#include "explanation_strip.h"
#include "scope_widget.h"
#include "form_widgets.h"
#include "qt_conversions.h"
#include "scaling/zoom_steps.h"
#include "scene/compositor.h"
#include "scene_widget.h"
#include "window_geometry.h"
#include "zoom.h"

namespace kovarex {

namespace {

QSize sceneLayoutSize() { return toQRect(kSceneRect).size(); }

QSize storedOuterSize() { return {kWindow.outer.width, kWindow.outer.height}; }

}  // namespace

WindowZoom::WindowZoom(Parts parts, session::Session& session) : parts_(parts), session_(session) {}

void WindowZoom::reportArea() {
    session_.setArea(parts_.window.width(), parts_.window.height(), ExplanationStrip::sizeAt(1).height());
}

void WindowZoom::showChange(session::Zoom::Change change) {
    show();
    // Also before the window is first shown, so that it opens at its size.
    if (change == session::Zoom::Change::Resize) fitWindowToZoom();
}

void WindowZoom::show() {
    reportArea();
    const double factor = zoom().shown();
    if (!sameZoom(factor, shown_)) {
        shown_ = factor;
        parts_.scene.setZoom(shown_);
        parts_.widgets.setZoom(shown_);
    }
    // The strip stands under the scene at its factor, whole or not: the fit
    // leaves room for it at that factor.
    parts_.strip.setZoom(shown_);
    alignScene();
}

void WindowZoom::alignScene() {
    Qt::Alignment alignment = Qt::AlignCenter;
    if (!zoom().fitting() && !zoom().fillsScreen()) {
        // At its own size the window keeps the scene in its top-left corner, the
        // frame's slack to the right and below; enlarged by hand, it centres it.
        const QSize own = zoomed(clientSizeFor(storedOuterSize(), frameMargins(), sceneLayoutSize()), zoom().whole()) +
                          belowScene(zoom().whole());
        alignment = (parts_.window.width() > own.width() ? Qt::AlignHCenter : Qt::AlignLeft) |
                    (parts_.window.height() > own.height() ? Qt::AlignVCenter : Qt::AlignTop);
    }
    if (parts_.scroll.alignment() != alignment) parts_.scroll.setAlignment(alignment);
}

void WindowZoom::stripShown(bool shown) {
    parts_.strip.setVisible(shown);
    if (zoom().fullScreen()) return;
    const QSize strip(0, ExplanationStrip::sizeAt(shown_).height());
    const QSize size = parts_.window.size();
    askForSize(shown ? size + strip : size - strip);
}

QSize WindowZoom::belowScene(int zoom) const {
    // The experiment's panel is made of the toolkit's own controls, the same height at every zoom.
    return {0, (session_.explanationShown() ? ExplanationStrip::sizeAt(zoom).height() : 0) + session_.experimentHeight() +
                   (session_.scope().shown() ? ScopeWidget::sizeAt(zoom).height() : 0) + session_.tasksHeight()};
}

void WindowZoom::enterFullScreen() {
    QWidget& window = parts_.window;
    geometryBeforeFullScreen_ = window.geometry();
    window.showFullScreen();
    // Also where no window manager acts on the full-screen state.
    window.setGeometry(window.screen() != nullptr ? window.screen()->geometry() : window.geometry());
}

void WindowZoom::leaveFullScreen() {
    parts_.window.showNormal();
    parts_.window.setGeometry(geometryBeforeFullScreen_);
}

void WindowZoom::activated() {
    // Started full screen, the window keeps the screen's size.
    if (!zoom().fullScreen()) fitOuterSizeToFrame();
}

void WindowZoom::moved() {
    // A window that is never activated (no window manager, or one that keeps
    // new windows from taking the focus) learns its frame when it is placed.
    if (!zoom().fillsScreen() && frameMargins() != fittedFrame_) fitOuterSizeToFrame();
}

QMargins WindowZoom::frameMargins() const {
    const QRect inner = parts_.window.geometry();
    const QRect outer = parts_.window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void WindowZoom::askForSize(const QSize& size) {
    askedSize_ = size;
    parts_.window.resize(size);
    reportArea();
}

void WindowZoom::fitOuterSizeToFrame() {
    // A window manager that gives the window a size of its own, as a kiosk or
    // tiling one does, is not asked again: it refuses, and the window would go
    // on showing what it drew at the refused size.
    if (parts_.window.size() != askedSize_) return;
    fittedFrame_ = frameMargins();
    if (zoom().fitting() || zoom().fillsScreen()) return;
    if (zoom().whole() != 1) {
        fitWindowToZoom();
        return;
    }
    const QSize client = clientSizeFor(storedOuterSize(), frameMargins(), parts_.scene.size()) + belowScene(1);
    if (client != parts_.window.size()) askForSize(client);
}

void WindowZoom::fitWindowToZoom() {
    QWidget& window = parts_.window;
    const QMargins frame = frameMargins();
    fittedFrame_ = frame;
    const QSize layoutClient = clientSizeFor(storedOuterSize(), frame, sceneLayoutSize());
    QSize client = zoomed(layoutClient, zoom().whole()) + belowScene(zoom().whole());
    if (window.screen() == nullptr) {
        askForSize(client);
        return;
    }
    // Within the screen: what does not fit scrolls, and the window moves back
    // onto the screen where it would stick out.
    const QRect available = window.screen()->availableGeometry();
    client = client.boundedTo(available.size().shrunkBy(frame));
    askForSize(client);
    const QSize outer = client.grownBy(frame);
    QPoint corner = window.frameGeometry().topLeft();
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    if (corner != window.frameGeometry().topLeft()) window.move(corner);
}

}  // namespace kovarex
