#pragma once

namespace kovarex {

struct CommandLine;

// Starts the application object, creates and shows the main window at the zoom
// or full screen the command line asks for, and runs the message loop until the
// window is closed. Qt's own options in argv go to the application object.
int runApplication(int argc, char** argv, const CommandLine& commandLine);

}  // namespace kovarex
