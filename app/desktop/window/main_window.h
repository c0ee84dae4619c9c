#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "form1.h"
#include "form_widgets.h"
#include "session/session.h"
#include "sound_player.h"
#include "window_zoom.h"

class QScrollArea;
class QVBoxLayout;

namespace kovarex {

class ExplanationStrip;
class ExperimentPanel;
class ScopeWidget;
class SceneWidget;
class TasksPanel;

// The window Form1: a thin shell around a TForm1 and the session above it. It
// shows the composited scene and hosts real widgets for the panels, the label
// and the two buttons. Every click, every timer tick and every tool goes to the
// session; afterwards the window repaints what the form invalidated, copies the
// form's properties to the widgets and shows the topics the session's change
// record names. It decides nothing by itself. Its zoom's geometry is
// WindowZoom's; pictures of it are PictureMaker's.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(TForm1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }
    const session::Session& session() const { return session_; }
    // The last ten seconds, which the shell's picture maker records into.
    session::Recorder& recorder() { return session_.recorder(); }

    // The widget that shows an element: the scene widget for Panel9, a child
    // widget for the other panels, Label1 and the buttons, none for pictures and
    // paint boxes (the scene draws those).
    QWidget* widgetFor(ElementId id) const;
    SceneWidget* scene() const { return scene_; }
    ExplanationStrip* explanationStrip() const { return strip_; }
    ExperimentPanel* experimentPanel() const { return experimentPanel_; }

    // What the last click, tick or catch-up changed in the form, as the window
    // received it, its rectangles coalesced (before they were repainted).
    const FormChanges& lastChanges() const { return lastChanges_; }

    // Exactly what a timeout of Timer1 does, run now.
    void tick();

    // Catches the window up with changes made to the form outside an event.
    void syncWithForm();

    // The widgets of the panels, the label and the buttons, as the window shows
    // them, and a count of the times they were written (pictures at another
    // zoom follow it).
    const FormWidgets& formWidgets() const { return *widgets_; }
    int widgetsRevision() const { return widgetsRevision_; }

    const QTimer& timer() const { return timer_; }

    // With a manual clock the timer never fires by itself and only tick()
    // advances the animation, so a scripted run does the same on every machine.
    void setManualClock(bool manual);

    // ---- For a class: what the right-click menu reaches ----
    // A tool of the menu or its key. What the session decides it does at once;
    // a tool that needs a dialog, a file or the clipboard is asked of whoever
    // listens to toolRequested.
    void choose(session::Tool tool);
    // A value of the experiment set, or all of them back at the defaults, as the panel does.
    void setExperimentValue(const session::Setting& setting);
    void resetExperiment();
    const session::Pace& pace() const { return session_.pace(); }
    // Holding keeps the timer from ticking without stopping the animation:
    // Timer1 stays as it is and clicks still run their handlers at once.
    void setHeld(bool held);
    // While held, exactly one tick, as the timer would deliver it.
    void step() { choose(session::Tool::Step); }
    // The real time between ticks is Timer1.Interval times this (1, 2 or 4).
    void setSlowdown(int slowdown);
    // The whole window at 1x, 2x or 3x: each layout pixel a block of screen
    // pixels; the window grows or shrinks with it, within the screen. Full
    // screen or maximised, a zoom larger than fits shows what fits instead.
    void setZoom(int zoom);
    // The whole zoom last asked for.
    int zoom() const { return session_.zoom().whole(); }
    // The window keeps its size and shows the scene at the largest factor that
    // fits into it, fractional included, centred; what full screen and a
    // maximised window show unless a smaller whole zoom is asked for.
    void fitToWindow() { choose(session::Tool::ZoomFit); }
    bool fitsToWindow() const { return session_.zoom().fitting(); }
    // The factor the window shows now.
    double shownZoom() const { return zoom_->shown(); }
    // The whole scale of pictures and GIFs of what is shown: the shown factor,
    // or the next whole one above a fractional factor.
    int pictureScale() const { return session_.zoom().pictureScale(); }
    // The zoom keys: the next whole zoom or the fit, never larger than fits
    // while the window fills the screen.
    void zoomIn() { choose(session::Tool::ZoomIn); }
    void zoomOut() { choose(session::Tool::ZoomOut); }
    bool canZoomIn() const { return session_.zoom().canStep(+1); }
    bool canZoomOut() const { return session_.zoom().canStep(-1); }
    // Whether a whole zoom can be shown as it is, not only as the fit.
    bool zoomFits(int zoom) const { return session_.zoom().wholeFits(zoom); }
    // Full screen at the largest factor that fits, the scene centred; switched
    // off, the window and its zoom are as before.
    void setFullScreenFit(bool on);
    bool isFullScreenFit() const { return session_.zoom().fullScreen(); }
    // The explanation below the scene, asked of the session; the window shows
    // it and grows by its height when the session's record says it changed.
    void setExplanationShown(bool shown);
    bool isExplanationShown() const { return session_.explanationShown(); }
    // The language of every text: the session's, shown at once.
    void setLanguage(const texts::Language& language);
    // A lesson's part that the session applies: the speed, the mode, START.
    void openLesson(const session::Lesson& lesson) { publish(session_.openLesson(lesson)); }
    // The GIF of the last seconds is being written: its entry waits.
    void setGifRunning(bool running);
    // The guided tasks, as the session runs them; the record names Topic::Tasks
    // whenever the panel changes.
    void openTasks(tasks::TaskSet set) { publish(session_.openTasks(std::move(set))); }
    void closeTasks() { publish(session_.closeTasks()); }
    void answerTask(int choice) { publish(session_.answerTask(choice)); }
    void answerTaskNumber(double value) { publish(session_.answerTaskNumber(value)); }
    void showTaskHint() { publish(session_.showTaskHint()); }
    void nextTask() { publish(session_.nextTask()); }
    void backTask() { publish(session_.backTask()); }
    // The tasks' panel below the program; the window grows by its height while a set is open.
    TasksPanel* tasksPanel() const { return tasksPanel_; }
    // A teacher's file of tasks read and opened; a file that cannot be read
    // or is refused says why, in the language shown, and nothing is opened.
    std::optional<std::string> openTasksFile(const QString& path);
    // The lesson's tasks: a built-in set the session opened, or a file read here.
    std::optional<std::string> openLessonTasks(const session::Lesson& lesson);

    // The scope below the program, as the session shows it.
    ScopeWidget* scopeView() const { return scope_; }
    void pressScope(int layoutX) { publish(session_.pressScope(layoutX)); }
    void dragScope(int layoutX) { publish(session_.dragScope(layoutX)); }
    void showScopeView(std::optional<scope::View> view) { publish(session_.showScope(view)); }
    void setScopeCursor(int which, double seconds) { publish(session_.setScopeCursor(which, seconds)); }
    void setScopeInput(const scope::InputDef& def, double value) { publish(session_.setScopeInput(def, value)); }
    // A fault in the experiment's circuit, hidden or named.
    void setFault(const circuit::Fault& fault, bool hidden) { publish(session_.setFault(fault, hidden)); }

signals:
    // The window has caught up with a click, a tick or a change made outside
    // them, and shown the session's record of it.
    void eventHandled(const session::ChangeRecord& record);
    // The entries of the menu show another state or text.
    void toolsChanged();
    // A tool that the shell carries out: a dialog, a file or the clipboard.
    void toolRequested(session::Tool tool);
    // A right-click or the menu key asked for the window's menu at a point of the screen.
    void menuRequested(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A teacher's .txt of tasks dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createWidgets();
    void deliverClick(ElementId id);
    // Shows what the record names and tells the listeners.
    void publish(session::ChangeRecord record);
    void syncWidgets(const ElementSet& elements);
    void syncTimer();
    void updateTitle();

    TForm1& form_;
    FormChanges lastChanges_;
    QScrollArea* scroll_ = nullptr;
    SceneWidget* scene_ = nullptr;
    std::unique_ptr<FormWidgets> widgets_;
    int widgetsRevision_ = 0;
    QWidget* firstTabStop_ = nullptr;
    QTimer timer_;
    bool manualClock_ = false;
    bool activated_ = false;
    session::Session session_;
    ExplanationStrip* strip_ = nullptr;
    // The panel "Pokus" below the strip; the window grows by its height while shown.
    ExperimentPanel* experimentPanel_ = nullptr;
    void showExperiment();
    int experimentGrowth_ = 0;  // the height the window grew by when the panel was shown
    // The scope, under the strip; the window grows by its height while it shows.
    ScopeWidget* scope_ = nullptr;
    void showScope();
    TasksPanel* tasksPanel_ = nullptr;
    void showTasks();
    void createTasksPanel(QVBoxLayout& layout);
    int tasksGrowth_ = 0;  // the height the window grew by when the panel was shown
    std::unique_ptr<WindowZoom> zoom_;
    SoundPlayer sounds_;
};

}  // namespace kovarex
