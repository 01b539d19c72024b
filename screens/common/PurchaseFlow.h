#pragma once
// The one way every paid screen buys a product: the waiting indicator goes up, one unit is
// bought, and when the answer comes the indicator goes back down; then either a tip that nothing
// was bought, or the goods are granted (which saves), the screen's own follow-up runs and the
// screen closes.
//
// A store that never answers must not leave the player behind a waiting indicator for good: after
// ANSWER_TIMEOUT_SECONDS of unscaled time the indicator closes and the player is told the
// purchase is still pending. An answer that comes after that still grants what was paid, but
// touches no screen: the screens it would go back from may be unrelated ones by then.
#include <functional>
#include <string>

#include "foundation/json/JArray.h"
#include "platform/pay/IAPProduct.h"

namespace UI::PurchaseFlow {

inline constexpr double ANSWER_TIMEOUT_SECONDS = 60;
inline constexpr const char* PENDING_TIP = "UI_PURCHASE_PENDING";

struct Steps {
    using Goods = KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>;

    // Runs just before the goods are granted, late answers included.
    std::function<void()> beforeGrant;
    // Runs after the goods were granted and saved, before the screen closes.
    std::function<void(const Goods& goods)> followUp;
    // Shown when the answer brings no goods: the purchase was refused or failed.
    std::string noGoodsTip = "GAMEUI_SHOPITEM_BTNCONSUMABLE";
    // Whether a successful purchase closes the screen that bought (a second step back).
    bool closeDialog = true;
};

void Buy(const GameClient::IAPProduct& product, Steps steps);

}  // namespace UI::PurchaseFlow
