// levelgen: makes the game's "Level" table and proves every level in it.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/levelgen/Commands.h"

namespace {

// Printed exactly as it stands. The default state limit is written out here by hand and must be
// kept equal to SolverLimits::maxStates. A closing parenthesis directly followed by a double quote
// would end the text early.
constexpr const char* USAGE = R"(Usage: levelgen COMMAND [ARGUMENTS]

Makes the game's levels and proves each one solvable by an exact solver.

Commands:
  generate --count N --seed S --out FILE
      Makes levels 1 to N from the seed S and writes them to FILE as the "Level" table
      (the packaged table is content/data/Level.json). The same seed always gives the
      same levels.
  check FILE [--state-limit N]
      Reads the table, builds every level as the game does, runs the game's CheckLevel,
      solves each level and prints its difficulty per 100 levels. Exits with 1 when any
      level could not ship.
  solve ROW [--state-limit N]
      Solves one level given as a table row in column order (ID, Level, BottleCount, Row,
      Column, LevelInfo) and prints a shortest solution, bottles numbered from 1:
      levelgen solve '[3,3,5,1,5,"[[6,6,2,2],[7,2,6,6],[7,2,7,7]]"]'
  help
      Prints this text (so do --help and -h).

Options:
  --state-limit N   positions the solver may remember before it gives up (default 4000000)

Exit status: 0 when all is well, 1 when a level is not fit to ship, 2 for a usage error.
)";

// One entry of the dispatch table. The option names are stored without their dashes, as Options
// compares them after removing the prefix; a name left out here is refused before the command
// runs.
struct Command {
    const char* name;
    std::vector<std::string> options;
    int (*run)(const LevelTools::Options&, std::ostream&);
};

const Command COMMANDS[] = {
    {"generate", {"count", "seed", "out"}, LevelTools::GenerateCommand},
    {"check", {"state-limit"}, LevelTools::CheckCommand},
    {"solve", {"state-limit"}, LevelTools::SolveCommand},
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::cerr << USAGE;
        return 2;
    }
    const auto asksForHelp = [](const std::string& word) {
        return word == "--help" || word == "-h";
    };
    // The dashed forms ask for help anywhere, even where an option's value would stand: "generate
    // --out -h" prints the help and writes nothing. The bare word counts only in first place.
    if (words.front() == "help" || std::any_of(words.begin(), words.end(), asksForHelp)) {
        std::cout << USAGE;
        return 0;
    }
    for (const Command& command : COMMANDS) {
        if (words.front() != command.name) continue;
        try {
            // The command's own name is left out, or it would be taken for a positional argument.
            const LevelTools::Options options({words.begin() + 1, words.end()}, command.options);
            return command.run(options, std::cout);
        } catch (const LevelTools::UsageError& error) {
            // This handler must stay ahead of the general one, which would also catch a UsageError
            // and return 1 instead of 2.
            std::cerr << "levelgen " << command.name << ": " << error.what()
                      << "\n(see levelgen --help)\n";
            return 2;
        } catch (const std::exception& error) {
            std::cerr << "levelgen " << command.name << ": " << error.what() << '\n';
            return 1;
        }
    }
    // Reached only when no name matched, since a matched command returns from its call or from a
    // handler.
    std::cerr << "levelgen: unknown command \"" << words.front() << "\"\n(see levelgen --help)\n";
    return 2;
}
