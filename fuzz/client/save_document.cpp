// The save document as the client loads it into its modules at start-up. Whatever the file holds,
// start-up finishes and nothing escapes a frame; a file the game refuses is kept byte for byte
// (still in place or set aside as "SaveData.damaged"); and the document the game writes back
// loads, in a later run, to the same state: saving it again gives the same document.
#include <cstdint>
#include <filesystem>
#include <string>

#include "client/SaveDocument.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/client/support/HeadlessClient.h"

namespace {

using FuzzSupport::Require;

// The client's save after start-up, as written to disk.
std::string StartAndSave(TestSupport::HeadlessClient& game) {
    GameClient::Client* client = game.StartClient();
    Require(client->Inited && game.startups == 1, "start-up finishes once");
    client->SaveData();
    return game.data.Folder().Read(GameClient::SAVE_FILE);
}

bool KeptSomewhere(const TestSupport::HeadlessClient& game, const std::string& original) {
    const auto& folder = game.data.Folder();
    for (const char* name : {"SaveData", "SaveData.damaged"}) {
        if (std::filesystem::exists(folder / name) && folder.Read(name) == original) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(FuzzSupport::Text(data, size));
    TestSupport::HeadlessClient game;
    game.data.Folder().Write(GameClient::SAVE_FILE, original);

    GameClient::Client* client = game.StartClient();
    Require(client->Inited && game.startups == 1, "start-up finishes once");
    Require(KeptSomewhere(game, original), "the file as found is kept until the game saves");
    client->SaveData();
    const std::string written = game.data.Folder().Read(GameClient::SAVE_FILE);
    Require(!FuzzSupport::FailureEscaped(game.log), "nothing escapes a frame");

    game.Relaunch();
    Require(StartAndSave(game) == written, "the written save loads to the same state");
    Require(!FuzzSupport::FailureEscaped(game.log), "nothing escapes a frame in the next run");
    return 0;
}
