#pragma once

namespace kovarex {

// Starts the application object, creates and shows the main window and runs the
// message loop until the window is closed. Qt's own options in argv go to the
// application object.
int runApplication(int argc, char** argv);

}  // namespace kovarex
