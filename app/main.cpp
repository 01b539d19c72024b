// The game executable: reads the command line and runs the game (app/launch/Game.h).
#include <iostream>
#include <string_view>
#include <vector>

#include "app/launch/CommandLine.h"
#include "app/launch/Game.h"

// The arguments are views into argv, which lasts as long as the process, so nothing is copied.
// Help and version go to standard output and count as success; a mistake goes to standard error
// with its own exit code, so a calling script can tell them apart.
int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const App::CommandLine commandLine = App::ParseCommandLine(arguments);
    switch (commandLine.action) {
        case App::CommandLine::Action::Help:
            std::cout << App::HelpText();
            return App::EXIT_OK;
        case App::CommandLine::Action::Version:
            std::cout << App::VersionText();
            return App::EXIT_OK;
        case App::CommandLine::Action::Mistake:
            std::cerr << "ballsort: " << commandLine.mistake << "\n";
            return App::EXIT_USAGE;
        case App::CommandLine::Action::Run:
            break;
    }
    return App::RunGame(commandLine.options);
}
