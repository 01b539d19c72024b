/*
 * Reads and writes the VIP flag straight in the stored settings, with no copy in the module, and
 * sells props by moving numbers held in the game module.
 */
#include "client/modules/PlayerModule.h"

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "foundation/engine/SecurePrefs.h"

namespace GameClient {

bool PlayerModule::IsVip() const { return KPlugin::SecurePrefs::GetBool("IsVip", false); }
void PlayerModule::SetIsVip(bool value) { KPlugin::SecurePrefs::SetBool("IsVip", value); }

bool PlayerModule::BuyProp(PropItemType type, int num) {
    GameModule& game = *Client::Ins()->Game;
    // Pairs a price with the getter and setter of one counter, so the payment below is written
    // once for every prop type. A new type needs only its own case.
    struct Prop {
        int price;
        int (GameModule::*get)() const;
        void (GameModule::*set)(int);
    };
    Prop prop{};
    switch (type) {
        case PropItemType::Prop_Revoke:
            prop = {GameModule::PROP_REVOKE_COST, &GameModule::PropRevokeNum,
                    &GameModule::SetPropRevokeNum};
            break;
        case PropItemType::Prop_Trans:
            prop = {GameModule::PROP_TRANS_COST, &GameModule::PropTransNum,
                    &GameModule::SetPropTransNum};
            break;
        case PropItemType::Prop_Magic:
            prop = {GameModule::PROP_MAGIC_COST, &GameModule::PropMagicNum,
                    &GameModule::SetPropMagicNum};
            break;
        case PropItemType::Prop_Bottle:
            prop = {GameModule::PROP_BOTTLE_COST, &GameModule::PropBottleNum,
                    &GameModule::SetPropBottleNum};
            break;
        default:
            // Nothing was bought, so the caller must not be told it was.
            return false;
    }
    const int cost = num * prop.price;
    // The check comes before either counter is touched, so a refusal leaves both as they were.
    // Three props at 50 cost 150: a balance of 150 buys them and ends at 0, 149 is refused.
    if (game.PlayerGold() < cost) return false;
    game.SetPlayerGold(game.PlayerGold() - cost);
    (game.*prop.set)((game.*prop.get)() + num);
    return true;
}

}  // namespace GameClient
