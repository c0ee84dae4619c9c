#include <iostream>

#include "application.h"
#include "command_line.h"
#include "desktop/classroom/remembered_language.h"
#include "texts/translation.h"

int main(int argc, char** argv) {
    const kovarex::CommandLine commandLine = kovarex::parseCommandLine(argc, argv);
    // --lang for this run, else what the menu chose at an earlier one, else
    // the user's own language: --help and the mistakes already speak it.
    // --version speaks no language, and leaves the settings alone.
    if (commandLine.lesson.language != nullptr) kovarex::texts::setLanguage(*commandLine.lesson.language);
    else if (kovarex::speaksALanguage(commandLine)) kovarex::texts::setLanguage(kovarex::startingLanguage());
    if (const auto status = kovarex::answerWithoutWindow(commandLine, std::cout, std::cerr)) return *status;
    return kovarex::runApplication(argc, argv, commandLine);
}
