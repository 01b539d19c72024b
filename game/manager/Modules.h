#pragma once
// The client's modules as the board uses them. Each is null while there is no client or the
// module is not registered, and the board then goes without what it offers (rewards, analytics,
// the level clock).
#include <initializer_list>
#include <string>
#include <utility>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/ShopModule.h"
#include "platform/AnalytcsModule.h"
#include "platform/NativeModule.h"

namespace Game::Modules {

GameClient::Client* Client();
GameClient::LevelModule* Level();
GameClient::GameModule* Game();
GameClient::ShopModule* Shop();
GameClient::NativeModule* Native();
// The configuration in force; null without a client.
const GameClient::ClientConfig* Config();

// NowLevel of the level module, 0 without one.
int NowLevel();
// Hint arrows are shown on the first levels, up to the configuration's Guide_arrow.
bool ArrowHintsShown();

// Reports a named analytics event with number parameters: {{"level", 3}, {"time", 71.5}}.
void Report(const std::string& eventName,
            std::initializer_list<std::pair<const char*, double>> parameters);

}  // namespace Game::Modules
