/*
 * Shows the player's gold in a label and sends currency pieces flying towards it. Start fills the
 * label, and the refresh event, listened to from enabling until disabling, rereads the gold
 * through the same RefreshInfo. GetCurrencyEff spawns its pieces on the ModTip layer and hands
 * each to the CurrencyFlights member, which is emptied on disabling.
 */
#include "screens/currency/CoinDiamond.h"

#include <string>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/Instantiate.h"
#include "net/resources/UResources.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/ModMenu.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "screens/propshop/ShopPropDialog.h"

namespace UI {

void CoinDiamond::OnCreated() {
    // Only the first counter becomes the instance: a second screen's counter must not take the
    // flights away from the one already showing.
    if (!Ins()) Singleton<CoinDiamond>::OnCreated();
    ScreenWidgets::Bind(btnAddCoin, this, &CoinDiamond::BtnAddCoin);
    ScreenWidgets::Bind(btnAddDiamond, this, &CoinDiamond::BtnAddDiamond);
}

void CoinDiamond::OnEnabled() {
    // The listener captures this, so the token is kept for OnDisabled to remove it before the
    // counter can go away.
    refreshToken = GameClient::GameModule::EventOnRefreshCoinDiamond.Register(
        [this](const GameClient::ClientEvent&, const GameClient::EventArgs&) { RefreshInfo(); });
}

void CoinDiamond::Start() { RefreshInfo(); }

void CoinDiamond::OnDisabled() {
    GameClient::GameModule::EventOnRefreshCoinDiamond.Remove(refreshToken);
    refreshToken = 0;
    flights.KillAll();
}

void CoinDiamond::RefreshInfo() {
    GameClient::Client* client = GameClient::Client::Ins();
    // A layout without the label or a missing client leaves the text as it was.
    if (!txtCoin || !client || !client->Game) return;
    txtCoin->SetText(std::to_string(client->Game->PlayerGold()));
}

void CoinDiamond::GetCurrencyEff(Engine::Vector3 posSpawn, GameClient::CurrencyType type) {
    const bool coin = type == GameClient::CurrencyType::Coin;
    // Other types must be turned away here, because everything below takes whatever is not a coin
    // for a diamond.
    if (!coin && type != GameClient::CurrencyType::Diamond) {
        Engine::Log::Warning("[CoinDiamond] only coins and diamonds fly into the counter");
        return;
    }
    const Engine::Node* target = coin ? trsCoin.Get() : trsDiamond.Get();
    ModTip* tips = ModTip::Ins();
    // The flights run as routines of this counter, so a hidden one could not move the pieces it
    // spawned.
    if (!target || !tips || !IsActiveAndEnabled()) {
        Engine::Log::Warning(
            "[CoinDiamond] no flight: the counter is hidden or has no target, or there is no tip "
            "layer");
        return;
    }
    goEff = KPlugin::Update::UResources::Load<Engine::Template>(coin ? CoinEffect : DiamondEffect);
    if (!goEff) return;
    // The integer range leaves out its upper end, hence the + 1: Range(3, 10) draws 3 to 9.
    const int count = Engine::Random::Range(MIN_PIECES, MAX_PIECES + 1);
    for (int i = 0; i < count; ++i) {
        Engine::Node* piece = Engine::Instantiate(*goEff, tips->GetNode());
        // The start is set in world space, so it does not depend on where the tip layer sits;
        // rotation and scale are then reset relative to that layer.
        piece->SetWorldPosition(posSpawn);
        piece->SetLocalEulerAngles({0, 0, 0});
        piece->SetLocalScale(Engine::Vector3::One());
        flights.Fly(*this, *piece, *target);
    }
}

void CoinDiamond::BtnAddCoin() { ShopPropDialog::Show(); }

void CoinDiamond::BtnAddDiamond() {
    // A missing client is treated like one without purchase support and leads to AddDiamondDialog.
    GameClient::Client* client = GameClient::Client::Ins();
    if (client && client->Config.SupportIAP)
        ShopPropDialog::Show();
    else
        AddDiamondDialog::Show();
}

void CoinDiamond::Register() {
    // Repeated calls return here, so the type is registered once however many callers ask for it.
    if (Engine::TypeRegistry::Find(typeid(CoinDiamond))) return;
    Engine::TypeRegistry::Register<CoinDiamond>("CoinDiamond")
        .Field("txtCoin", &CoinDiamond::txtCoin)
        .Field("txtDiamond", &CoinDiamond::txtDiamond)
        .Field("trsCoin", &CoinDiamond::trsCoin)
        .Field("trsDiamond", &CoinDiamond::trsDiamond)
        .Field("btnAddCoin", &CoinDiamond::btnAddCoin)
        .Field("btnAddDiamond", &CoinDiamond::btnAddDiamond)
        .Handler("BtnAddCoin", &CoinDiamond::BtnAddCoin)
        .Handler("BtnAddDiamond", &CoinDiamond::BtnAddDiamond);
}

}  // namespace UI
