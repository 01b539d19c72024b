/*
 * Locates the built game under the build folder and runs it once to its end.
 */
#include "tests/app/support/GameProcess.h"
#include "BuildPaths.h"

namespace TestSupport {

std::filesystem::path GameBinary() {
    return std::filesystem::path(BALLSORT_BINARY_DIR) / "app" / "ballsort";
}

// Uses Wait's default limit of 60 seconds. The temporary process object lives until Wait returns;
// its destructor then kills a game that is still running.
GameResult RunGame(const std::vector<std::string>& arguments) {
    return GameProcess(arguments).Wait();
}

}  // namespace TestSupport
