#pragma once
// A run of the game with a packaged level open on the level screen, its clock and hints running.
#include <filesystem>

#include "bench/app/RunningGame.h"
#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "screens/level/board/GameBoard.h"

namespace Bench {

// The options of a headless run whose saved data starts afresh in `folder` (below the temporary
// folder).
inline App::Options FreshHeadless(const std::string& folder) {
    App::Options options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / folder;
    std::error_code ignored;  // a folder another run still writes in is refilled anyway
    std::filesystem::remove_all(*options.dataDir, ignored);
    return options;
}

// Level 12 open once the client has started.
struct RunningLevel : RunningGame {
    explicit RunningLevel(const App::Options& options) : RunningGame(options) {
        for (int frame = 0; frame < 120 && !GameClient::Client::IsInited(); ++frame)
            world.RunFrame(1.0 / 60);
        GameClient::LevelModule& levels = *GameClient::Client::Ins()->Level;
        levels.SetUnlockedLevel(12);
        levels.SetNowLevel(12);
        // The level itself, not the free extra-bottle offer that may open over its start.
        GameClient::Client::Ins()->Game->SetFreeCellNums(0);
        UI::GameBoard::Show();
        Run(30);
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.RunFrame(1.0 / 60);
    }
};

}  // namespace Bench
