#pragma once
// One run of the game, from start-up to the last frame and a clean quit.
#include "app/launch/CommandLine.h"

namespace App {

enum ExitCode : int {
    EXIT_OK = 0,
    // A script step failed, or the game could not start.
    EXIT_FAILED = 1,
    // A mistake on the command line, or a script file that cannot be read.
    EXIT_USAGE = 2,
};

// Messages for the person at the terminal go to standard error; dumps without a file to
// standard output.
int RunGame(const Options& options);

}  // namespace App
