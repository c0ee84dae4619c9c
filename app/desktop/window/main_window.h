#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "form1.h"
#include "scene/bitmap.h"
#include "playback.h"

class QScrollArea;

namespace kovarex {

class SceneWidget;

// The window Form1: a thin shell around a TForm1. It shows the composited scene
// and hosts real widgets for the panels, the label and the two buttons. Every
// click and every timer tick goes to the form; afterwards the shell repaints
// what the form invalidated and copies the form's properties to the widgets and
// the timer. It decides nothing by itself.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(TForm1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }

    // The widget that shows an element: the scene widget for Panel9, a child
    // widget for the other panels, Label1 and the buttons, none for pictures and
    // paint boxes (the scene draws those).
    QWidget* widgetFor(ElementId id) const { return widgets_[static_cast<size_t>(indexOf(id))]; }
    SceneWidget* scene() const { return scene_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // What the last click, tick or catch-up changed in the form, as the window
    // received it (the rectangles before they were repainted).
    const FormChanges& lastChanges() const { return lastChanges_; }

    // Exactly what a timeout of Timer1 does, run now.
    void tick();

    // Catches the window up with changes made to the form outside an event.
    void syncWithForm();

    // Panel9 with its child widgets at a whole scale, whatever the zoom and the
    // screen: (633 x 377) x scale pixels, the scene composited at that scale and
    // the widgets drawn as the window draws them at zoom `scale`. The picture
    // that slides, the clipboard and GIFs get.
    Bitmap scenePicture(int scale) const;
    // The same picture in the window system's format.
    QImage grabScene(int scale) const;

    const QTimer& timer() const { return timer_; }

    // With a manual clock the timer never fires by itself and only tick()
    // advances the animation, so a scripted run does the same on every machine.
    void setManualClock(bool manual);

    // ---- For a class: what the right-click menu reaches ----
    const Playback& playback() const { return playback_; }
    // Holding keeps the timer from ticking without stopping the animation:
    // Timer1 stays as it is and clicks still run their handlers at once.
    void setHeld(bool held);
    // While held, exactly one tick, as the timer would deliver it.
    void step();
    // The real time between ticks is Timer1.Interval times this (1, 2 or 4).
    void setSlowdown(int slowdown);
    // The whole window at 1x, 2x or 3x: each layout pixel a block of screen
    // pixels; the window grows or shrinks with it, within the screen.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // Full screen at the largest zoom that fits, the scene centred; switched
    // off, the window and its zoom are as before.
    void setFullScreenFit(bool on);
    bool isFullScreenFit() const { return fullScreenFit_; }

signals:
    // START has just enabled Timer1.
    void animationStarted();
    // A tick has just run cas.
    void ticked();
    // The window has caught up with a click, a tick or a change made outside them.
    void eventHandled();
    // A right-click or the menu key asked for the window's menu at a point of the screen.
    void menuRequested(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createWidgets();
    void deliverClick(ElementId id);
    void afterEvent();
    void syncWidgets(const ElementSet& elements);
    void syncTimer();
    void fitOuterSizeToFrame();
    QMargins frameMargins() const;
    void fitWindowToZoom();
    void zoomChildWidgets(int zoom);

    TForm1& form_;
    FormChanges lastChanges_;
    QScrollArea* scroll_ = nullptr;
    SceneWidget* scene_ = nullptr;
    std::array<QWidget*, kElementCount> widgets_{};
    QWidget* firstTabStop_ = nullptr;
    QTimer timer_;
    bool manualClock_ = false;
    bool activated_ = false;
    bool timerWasEnabled_ = false;
    Playback playback_;
    int zoom_ = 1;
    bool fullScreenFit_ = false;
    int zoomBeforeFullScreen_ = 1;
    QRect geometryBeforeFullScreen_;
};

}  // namespace kovarex
