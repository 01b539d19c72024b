/*
 * Registers the bridge first because later modules, advertising and purchases among them, use
 * client.Native in their own Init; the platform link is filled before the game modules are added.
 */
#include "platform/ClientModules.h"

#include "client/Client.h"
#include "client/EventModule.h"
#include "platform/AdsModule.h"
#include "platform/AnalytcsModule.h"
#include "platform/IAPModule.h"
#include "platform/LoginModule.h"
#include "platform/NativeModule.h"

namespace GameClient {

void AddClientModules(Client& client) {
    client.AddModule(client.Native);
    client.AddModule(client.Event);
    client.AddModule(client.Ads);
    client.AddModule(client.Analytcs);
    client.AddModule(client.Login);
    client.AddModule(client.IAP);
    client.Platform.Adverts = client.Ads;
    client.Platform.Notifications = client.Native;
    client.AddGameModules();
}

}  // namespace GameClient
