/*
 * Hands the arguments on and returns the outcome as exit status.
 */
#include "app/command_line.h"

int main(int argc, char** argv) { return static_cast<int>(hedgelight::RunCommandLine(argc, argv)); }
