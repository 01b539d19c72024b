#pragma once
// The coin counter at the top of the screens that show the purse. Its text follows the player's
// gold while it is enabled, its buttons lead to the coin shop, and it plays the flight of coins
// (or diamonds) from a point on screen into the counter when currency is granted. The first
// counter created is the one reached through Ins(); later ones still follow the gold.
#include <memory>
#include <string_view>

#include "client/ClientEvent.h"
#include "client/modules/ItemTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/engine/Singleton.h"
#include "screens/currency/CurrencyFlight.h"

namespace UI {

class CoinDiamond final : public Singleton<CoinDiamond> {
public:
    static constexpr std::string_view PrefabName = "UI/CoinDiamond";
    static constexpr std::string_view CoinEffect = "Effect/Eff_Coin";
    static constexpr std::string_view DiamondEffect = "Effect/Eff_Diamond";
    // Pieces per grant: 3 to 9.
    static constexpr int MIN_PIECES = 3;
    static constexpr int MAX_PIECES = 9;

    Engine::Ref<Engine::Text> txtCoin;
    // Kept for layouts that show it; nothing writes it.
    Engine::Ref<Engine::Text> txtDiamond;
    // Where the pieces fly to.
    Engine::Ref<Engine::Node> trsCoin;
    Engine::Ref<Engine::Node> trsDiamond;
    Engine::Ref<Engine::Button> btnAddCoin;
    Engine::Ref<Engine::Button> btnAddDiamond;
    // The effect template loaded last.
    std::shared_ptr<const Engine::Template> goEff;

    // The coin text shows the gold.
    void RefreshInfo();
    // Flies 3 to 9 pieces of `type` (coins or diamonds) from `posSpawn` (a world position) into
    // the counter, on the tip layer above every screen.
    void GetCurrencyEff(Engine::Vector3 posSpawn, GameClient::CurrencyType type);
    void BtnAddCoin();
    void BtnAddDiamond();

    static void Register();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    GameClient::ListenerToken refreshToken = 0;
    CurrencyFlights flights;
};

}  // namespace UI
