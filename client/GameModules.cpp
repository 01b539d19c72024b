// The game modules' place in the client: registered after the six platform modules (the
// composition in platform/ClientModules.cpp calls this), in this order, each through AddModule
// with its field of Client.h; the calls the client and the utility
// behaviour make into them are filled in Link (client/GameLink.h).
#include "client/Client.h"
#include "client/modules/DailySignModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/LuckyTurnModule.h"
#include "client/modules/NotificationModule.h"
#include "client/modules/PlayerModule.h"
#include "client/modules/ScanModule.h"
#include "client/modules/ShopModule.h"
#include "client/modules/WordFilterModule.h"

namespace GameClient {

void Client::AddGameModules() {
    AddModule(Notification);
    AddModule(WordFilter);
    AddModule(Player);
    AddModule(Game);
    AddModule(Sign);
    AddModule(LuckyTurn);
    AddModule(Scan);
    AddModule(Level);
    AddModule(Shop);

    Link.LevelUpdate = [this] { Level->Update(); };
    Link.GameUpdate = [this] { Game->Update(); };
    Link.GamePause = [this] { Game->OnApplicationPause(); };
    Link.AdvertsRemoved = [this] { return Game->IsNoADS || Player->IsVip(); };
    Link.InterstitialShown = [this](std::int64_t stamp) {
        Level->PlayNum = 0;
        Game->SetLastShowInterAdsTime(stamp);
    };
    Link.RegisterNotifications = [this] { Notification->Register(); };
    Link.CleanNotifications = [this] { Notification->Clean(); };
}

}  // namespace GameClient
