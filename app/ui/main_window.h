#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "form1.h"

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

    // Exactly what a timeout of Timer1 does, run now.
    void tick();

    // Catches the window up with changes made to the form outside an event.
    void syncWithForm();

    // Panel9 with its child widgets as the user sees it on a screen of the given
    // device pixel ratio: (633 x 377) x scale pixels.
    QImage grabScene(qreal scale) const;

    const QTimer& timer() const { return timer_; }

    // With a manual clock the timer never fires by itself and only tick()
    // advances the animation, so a scripted run does the same on every machine.
    void setManualClock(bool manual);

protected:
    bool event(QEvent* event) override;

private:
    void createWidgets();
    void deliverClick(ElementId id);
    void afterEvent();
    void syncWidgets();
    void syncTimer();
    void fitOuterSizeToFrame();

    TForm1& form_;
    QScrollArea* scroll_ = nullptr;
    SceneWidget* scene_ = nullptr;
    std::array<QWidget*, kElementCount> widgets_{};
    QWidget* firstTabStop_ = nullptr;
    QTimer timer_;
    bool manualClock_ = false;
    bool activated_ = false;
};

}  // namespace kovarex
