/*
 * Fills a wheel slot by looking up its row's ID in the wheel module's table of display texts and
 * icons.
 */
#include "screens/home/wheel/TurnItem.h"

#include "client/Client.h"
#include "engine/reflection/TypeRegistry.h"

namespace UI {

void TurnItem::SetData(const GameClient::LuckyTurnItemData& data) {
    // Stored before the early returns, so Data is current even when the ID has no entry and the
    // old icon and text stay.
    Data = data;
    const GameClient::Client* client = GameClient::Client::Ins();
    if (!client || !client->LuckyTurn) return;
    const auto& infos = client->LuckyTurn->dicLuckTurnItemInfo;
    const auto info = infos.find(data.ID);
    if (info == infos.end()) return;
    if (imgIcon) imgIcon->SetSpriteName(info->second.icon);
    if (txtCount) txtCount->SetText(info->second.count);
}

void TurnItem::Register() {
    Engine::TypeRegistry::Register<TurnItem>("TurnItem")
        .Field("imgIcon", &TurnItem::imgIcon)
        .Field("txtCount", &TurnItem::txtCount);
}

}  // namespace UI
