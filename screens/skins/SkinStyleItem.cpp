/*
 * Draws a ball or bottle skin in a shop cell and puts an unlocked one into use when tapped.
 * SkinStyleItem holds the shared behaviour, and its Kind parameter supplies the catalogue list,
 * the current skin, the sprite names and the event. Refresh finds the entry at `number` and keeps
 * it in Info, which the two click handlers then work on. The choice itself is stored in the
 * ShopModule, shared by all cells.
 */
#include "screens/skins/SkinStyleItem.h"

#include <string>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "engine/reflection/TypeRegistry.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/level/effects/UnlockItemDialog.h"

namespace UI {

std::string BallSkin::Sprite(int number, int k) {
    // Positions count from 0 and sprite names from 1: position 4 with picture 3 gives
    // "Style5_Ball3".
    return "Style" + std::to_string(number + 1) + "_Ball" + std::to_string(k);
}

const GameClient::ClientEvent& BallSkin::Changed() {
    return GameClient::GameModule::EventRefreshBallItem;
}

std::string BuretSkin::Sprite(int number, int) {
    return "Style" + std::to_string(number + 1) + "_buret";
}

const GameClient::ClientEvent& BuretSkin::Changed() {
    return GameClient::GameModule::EventRefreshBuretItem;
}

namespace {

GameClient::ShopModule* Shop() {
    GameClient::Client* client = GameClient::Client::Ins();
    return client ? client->Shop : nullptr;
}

}  // namespace

template <typename Kind>
void SkinStyleItem<Kind>::Refresh() {
    GameClient::ShopModule* shop = Shop();
    if (!shop) return;
    auto& list = Kind::List(*shop);
    if (number < 0 || number >= static_cast<int>(list.size())) return;
    // Info points into the catalogue vector itself, so that vector must not be reallocated while
    // cells hold it. A position outside the list returned above and left the cell unchanged.
    Info = &list[static_cast<std::size_t>(number)];
    ShowPrice(Info->Price);
    for (std::size_t k = 0; k < items.size(); ++k)
        ShowSprite(items[k], Kind::Sprite(number, static_cast<int>(k) + 1));
    const auto* inUse = Kind::Current(*shop);
    // Skins are matched by ID, and no current skin means none is in use.
    const bool used = inUse && inUse->ID == Info->ID;
    ShowUse(used, Info->IsLock);
    // Exactly one of these three conditions holds: locked, in use, or owned but idle.
    ScreenWidgets::SetShown(unlockBtn, Info->IsLock);
    ScreenWidgets::SetShown(unlockInfo, !Info->IsLock && used);
    ScreenWidgets::SetShown(ImgUnlock, !Info->IsLock && !used);
}

template <typename Kind>
void SkinStyleItem<Kind>::OnUnlockClick() {
    if (Info) UnlockItemDialog::Show(Info->Price, Info->ID, Kind::TYPE);
}

template <typename Kind>
void SkinStyleItem<Kind>::OnPointerClick(const Engine::PointerEventData&) {
    GameClient::ShopModule* shop = Shop();
    if (!shop || !Info) return;
    if (Info->IsLock) {
        const auto* inUse = Kind::Current(*shop);
        // Puts the toggle back to the true state without raising its change event.
        if (toggle) toggle->SetIsOnWithoutNotify(inUse && inUse->ID == Info->ID);
    } else {
        Kind::Current(*shop) = Info;
        Refresh();
        if (GameClient::Client::IsInited()) GameClient::Client::Ins()->SaveData();
    }
    // Other cells learn of the choice through this event, or the previous skin would stay marked.
    // It comes last because the shop refills the list in answer, which may bind this cell anew.
    Kind::Changed().Trigger();
}

// The member templates are defined in this file, so each kind needs its instantiation here or its
// cells will not link.
template class SkinStyleItem<BallSkin>;
template class SkinStyleItem<BuretSkin>;

void BallStyleItem::Register() {
    using Self = BallStyleItem;
    // `unlockInfo` is declared in the base template, so its member pointer is cast to the type
    // being registered.
    Engine::TypeRegistry::Register<Self>("BallStyleItem")
        .Base<StyleItem>()
        .Field("unlockInfo", static_cast<Engine::Ref<Engine::Node> Self::*>(&Self::unlockInfo));
}

void BuretStyleItem::Register() {
    using Self = BuretStyleItem;
    Engine::TypeRegistry::Register<Self>("BuretStyleItem")
        .Base<StyleItem>()
        .Field("unlockInfo", static_cast<Engine::Ref<Engine::Node> Self::*>(&Self::unlockInfo));
}

}  // namespace UI
