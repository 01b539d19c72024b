#pragma once
// A player's runs of the built game on one data folder (`folder / "data"`), each one scenario
// script: headless, in English, with a fixed random seed, in the window size asked for.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/support/GameProcess.h"
#include "tests/app/support/ScenarioScript.h"
#include "tests/foundation/support/TempFolder.h"

namespace TestSupport {

class ScenarioPlayer : public ::testing::Test {
protected:
    // Writes `steps` as the script `name` beside the data folder and plays it to its quit.
    void Play(const std::string& name, const std::string& window, const std::string& steps) const {
        folder.Write(name, Script(steps));
        const GameResult result =
            RunGame({"--headless", "--window", window, "--data-dir", (folder / "data").string(),
                     "--lang", "en", "--seed", "5", "--script", (folder / name).string()});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    // The coins the game stored in its plain settings; -1 when it stored none.
    int Coins() const {
        const std::string settings = folder.Read("data/settings.txt");
        const auto at = settings.find("GoldNum\t");
        return at == std::string::npos ? -1 : std::stoi(settings.substr(at + 8));
    }

    TempFolder folder;
};

}  // namespace TestSupport
