#pragma once

namespace kovarex {

// Starts the application object, creates and shows the main window and runs the
// message loop until the window is closed.
int runApplication(int argc, char** argv);

}  // namespace kovarex
