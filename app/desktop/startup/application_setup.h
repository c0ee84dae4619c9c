#pragma once

class QApplication;

namespace kovarex {

class MainWindow;
struct CommandLine;

// The look every run shares, whatever the desktop: the Fusion style with its own
// palette, and the application icon.
void prepareApplication(QApplication& app);

// The lesson the command line names, as a teacher would set it by hand: the
// mode's selector clicked, then START, at the chosen speed. Clicked in that
// order because choosing a mode stops the timer.
void openLesson(MainWindow& window, const CommandLine& commandLine);

}  // namespace kovarex
