#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <memory>

#include "history/frame_history.h"
#include "gif_export.h"
#include "live_picture.h"
#include "texts/languages.h"

class QAction;
class QActionGroup;
class QMenu;

namespace kovarex {

class MainWindow;

// The tools for a class, reached by a right-click anywhere in the window and by
// their shortcuts: pause and step, speed, zoom and full screen, pictures and
// the last ten seconds as a GIF, the language, and the About box. None of them is bound to
// Tab, Space or Return, which belong to the trigger buttons.
class ClassroomMenu : public QObject {
    Q_OBJECT
public:
    enum class Tool {
        Pause,
        Step,
        ZoomIn,
        ZoomOut,
        Zoom1,
        Zoom2,
        Zoom3,
        ZoomFit,
        FullScreen,
        Explanation,
        SavePicture,
        CopyPicture,
        SaveGif,
        About,
        Count,
    };

    // The frames of the last ten seconds: one per tick of Timer1.
    static constexpr size_t kHistoryFrames = 100;

    // The tools of `window`, which owns them; its right-click opens the menu.
    explicit ClassroomMenu(MainWindow& window);
    ~ClassroomMenu() override;

    QMenu* menu() const { return menu_; }
    QAction* action(Tool tool) const { return actions_[static_cast<size_t>(tool)]; }
    QAction* speedAction(int slowdown) const;
    // The entry of the language submenu; choosing it shows the language and
    // remembers it for the next start.
    QAction* languageAction(const texts::Language& language) const;

    // Opens the menu at a point of the screen.
    void popup(const QPoint& globalPos);

    // The picture at the window's zoom, on the clipboard.
    void copyPicture() const;

    const history::FrameHistory& history() const { return history_; }
    // The picture the history records from, kept up to date by every event.
    const LivePicture& livePicture() const { return live_; }
    GifExport& gifExport() { return gifExport_; }

private:
    void createActions();
    void createMenu();
    void retranslate();
    void trigger(Tool tool);
    // What the menu shows depends on these alone.
    struct Inputs {
        bool held = false;
        bool running = false;
        double zoom = 0;
        bool fitting = false;
        bool fullScreen = false;
        bool explained = false;
        bool gifRunning = false;
        int slowdown = 0;
        const texts::Language* language = nullptr;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    void refresh();
    void refreshIfChanged();
    void afterEvent();
    void record();
    void askForPicturePath();
    void askForGifPath();
    void gifFinished(const QString& path, const QString& error, bool cancelled);

    MainWindow& window_;
    std::array<QAction*, static_cast<size_t>(Tool::Count)> actions_{};
    QActionGroup* speeds_ = nullptr;
    QActionGroup* zooms_ = nullptr;
    QActionGroup* languages_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* speedMenu_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    Inputs shown_;
    LivePicture live_;
    bool restartHistory_ = false;
    history::FrameHistory history_{kHistoryFrames};
    GifExport gifExport_;
};

}  // namespace kovarex
