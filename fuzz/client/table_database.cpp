// The table database "Data" as a download would replace it, read by the client at start-up and
// handed to every module, with a player's progress already on disk. Whatever the tables hold,
// start-up finishes and nothing escapes a frame; tables the game refuses never cost the player
// the progress on disk; and the save written on any tables loads, in a later run on the same
// tables, to the same state.
#include <cstdint>
#include <string>

#include "BuildPaths.h"
#include "client/SaveDocument.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/JObject.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/client/support/HeadlessClient.h"

namespace {

using FuzzSupport::Require;
using KPlugin::Data::Json::JObject;

// A player some levels in, with stars, coins and skins: a save the game wrote.
const std::string& PlayersSave() {
    static const std::string save = KPlugin::Files::ReadFileText(
        BALLSORT_SOURCE_DIR "/fuzz/client/corpus/save_document/level-five-with-skins.json");
    return save;
}

bool TablesRefused(const Engine::LogRecorder& log) {
    return log.Contains(Engine::LogLevel::Error, "reading the table database");
}

std::string StartAndSave(TestSupport::HeadlessClient& game) {
    GameClient::Client* client = game.StartClient();
    Require(client->Inited && game.startups == 1, "start-up finishes once");
    Require(!FuzzSupport::FailureEscaped(game.log), "nothing escapes a frame");
    client->SaveData();
    return game.data.Folder().Read(GameClient::SAVE_FILE);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TestSupport::HeadlessClient game;
    game.content.Write("Data.json", std::string(FuzzSupport::Text(data, size)));
    game.data.Folder().Write(GameClient::SAVE_FILE, PlayersSave());

    const std::string written = StartAndSave(game);
    if (TablesRefused(game.log)) {
        Require(JObject::Parse(written)->ToString() == JObject::Parse(PlayersSave())->ToString(),
                "tables the game refuses leave the player's progress as it was");
    }
    game.Relaunch();
    Require(StartAndSave(game) == written, "the written save loads to the same state");
    return 0;
}
