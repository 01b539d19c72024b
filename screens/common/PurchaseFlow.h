#pragma once
// The one way a dialog buys a product with money: the waiting indicator, the purchase, and what
// follows the answer. Every dialog that sells a product goes through here, so the steps back on
// the screen stack and the tips are the same everywhere.
#include <functional>
#include <string>

#include "foundation/json/JArray.h"
#include "platform/pay/IAPProduct.h"

namespace UI::PurchaseFlow {

struct Steps {
    // Runs just before the goods are granted (the piggy bank's daily count).
    std::function<void()> beforeGrant;
    // Runs after the goods were granted and saved, before the dialog closes: tips, analytics,
    // refreshes. Gets the goods granted.
    std::function<void(const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>& goods)>
        followUp;
    // Shown when the answer brings no goods (a refused or failed purchase).
    std::string noGoodsTip = "GAMEUI_SHOPITEM_BTNCONSUMABLE";
    // The second step back, closing the dialog that bought; a shop that stays open says false.
    bool closeDialog = true;
};

// Buys one unit of `product`: the waiting indicator, the purchase, one step back when the answer
// comes, then the no-goods tip, or the grant (which saves), the follow-up and a step back.
void Buy(const GameClient::IAPProduct& product, Steps steps);

}  // namespace UI::PurchaseFlow
