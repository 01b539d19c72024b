#pragma once
// The built `ballsort` executable run as a player or CI would run it.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/foundation/support/ChildProcess.h"

namespace TestSupport {

using GameResult = ProcessResult;

std::filesystem::path GameBinary();

class GameProcess : public ChildProcess {
public:
    explicit GameProcess(const std::vector<std::string>& arguments)
        : ChildProcess(GameBinary(), arguments) {}
};

// Runs the game to its end.
GameResult RunGame(const std::vector<std::string>& arguments);

}  // namespace TestSupport
