/*
 * Hands the command line to runApplication and returns its exit status.
 */
#include "application.h"

int main(int argc, char** argv) { return kovarex::runApplication(argc, argv); }
