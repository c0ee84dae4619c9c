#pragma once

class QApplication;

namespace kovarex {

class MainWindow;
namespace session {
struct Lesson;
}

// The look every run shares, whatever the desktop: the Fusion style with its own
// palette, and the application icon.
void prepareApplication(QApplication& app);

// The lesson the command line names, as a teacher would set it by hand: the
// zoom and the explanation, then the session's part (the speed, the mode's
// selector clicked, then START). The language is shown before the window is.
void openLesson(MainWindow& window, const session::Lesson& lesson);

}  // namespace kovarex
