#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <memory>

#include <utility>
#include <vector>

#include "desktop/window/main_window.h"
#include "desktop/window/picture_maker.h"
#include "history/frame_history.h"
#include "gif_export.h"
#include "live_picture.h"
#include "session/tools.h"
#include "texts/languages.h"

class QAction;
class QActionGroup;
class QMenu;

namespace kovarex {

// The tools for a class, reached by a right-click anywhere in the window and by
// their shortcuts: pause and step, speed, zoom and full screen, pictures and
// the last ten seconds as a GIF, the language, the controls (modes, START/STOP,
// the trigger buttons) and the About box. None of them is bound to Tab, Space
// or Return, which belong to the trigger buttons.
class ClassroomMenu : public QObject {
    Q_OBJECT
public:
    using Tool = session::Tool;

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
    void copyPicture();

    const history::FrameHistory& history() const { return window_.session().recorder().history(); }
    // The pictures of the window's scene the tools take.
    PictureMaker& pictures() { return pictures_; }
    // The picture the history records from, kept up to date by every event.
    const LivePicture& livePicture() const { return live_; }
    GifExport& gifExport() { return gifExport_; }

private:
    void createActions();
    void createMenu();
    void retranslate();
    void carryOut(Tool tool);
    void refresh();
    void afterEvent(const session::ChangeRecord& record);
    void askForPicturePath();
    void askForGifPath();
    void askForNetlistPath();
    void askForTasksFile();
    void askForWorksheetPath();
    void askForSummaryPath();
    void gifFinished(const QString& path, const QString& error, bool cancelled);
    // A choice to be remembered (the language, the save folder) could not be
    // written to the settings: the teacher is told, once.
    void choiceNotKept();

    MainWindow& window_;
    std::array<QAction*, session::kToolCount> actions_{};
    QActionGroup* speeds_ = nullptr;
    QActionGroup* zooms_ = nullptr;
    QActionGroup* modes_ = nullptr;
    QActionGroup* languages_ = nullptr;
    QMenu* menu_ = nullptr;
    // The groups' submenus with their titles in Czech.
    std::vector<std::pair<QMenu*, const char*>> groups_;
    PictureMaker pictures_;
    LivePicture live_;
    GifExport gifExport_;
    bool toldChoiceNotKept_ = false;
};

}  // namespace kovarex
