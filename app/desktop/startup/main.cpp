#include <iostream>

#include "application.h"
#include "command_line.h"

int main(int argc, char** argv) {
    const kovarex::CommandLine commandLine = kovarex::parseCommandLine(argc, argv);
    if (const auto status = kovarex::answerWithoutWindow(commandLine, std::cout, std::cerr)) return *status;
    return kovarex::runApplication(argc, argv, commandLine);
}
