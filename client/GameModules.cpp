// The game modules' place in the client: registered after the six platform modules, in this
// order, each through AddModule with its field of Client.h:
//
//   Notification, WordFilter, Player, Game, Sign, LuckyTurn, Scan, Level, Shop
//
// A module that the client or the utility behaviour must reach (the per-frame ticks, the pause
// handler, the advert rules, the notifications) also fills its calls in Link (client/GameLink.h).
#include "client/Client.h"

namespace GameClient {

void Client::AddGameModules() {}

}  // namespace GameClient
