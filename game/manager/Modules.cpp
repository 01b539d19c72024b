/*
 * Looks the client up afresh on every call, so nothing here keeps a pointer to a module that may
 * go away. A missing client or module comes back as null from the getters, and the helpers built
 * on them turn that into 0, false or an event that is not sent.
 */
#include "game/manager/Modules.h"

namespace Game::Modules {

GameClient::Client* Client() { return GameClient::Client::Ins(); }

GameClient::LevelModule* Level() {
    GameClient::Client* client = Client();
    return client ? client->Level : nullptr;
}

GameClient::GameModule* Game() {
    GameClient::Client* client = Client();
    return client ? client->Game : nullptr;
}

GameClient::ShopModule* Shop() {
    GameClient::Client* client = Client();
    return client ? client->Shop : nullptr;
}

GameClient::NativeModule* Native() {
    GameClient::Client* client = Client();
    return client ? client->Native : nullptr;
}

const GameClient::ClientConfig* Config() {
    GameClient::Client* client = Client();
    // Points into the client, so it is good only while the client lives.
    return client ? &client->Config : nullptr;
}

int NowLevel() {
    const GameClient::LevelModule* level = Level();
    return level ? level->NowLevel() : 0;
}

bool ArrowHintsShown() {
    const GameClient::ClientConfig* config = Config();
    // Level() is tested because NowLevel gives 0 without a level module, which would pass as an
    // early level.
    return config && Level() && NowLevel() <= config->Guide_arrow;
}

void Report(const std::string& eventName,
            std::initializer_list<std::pair<const char*, double>> parameters) {
    GameClient::Client* client = Client();
    if (!client || !client->Analytcs) return;
    GameClient::StatParams map;
    for (const auto& [key, number] : parameters) map.emplace_back(key, number);
    client->Analytcs->Event(eventName, "", map);
}

}  // namespace Game::Modules
