#pragma once
// The piggy bank over a level: the bank's products in the shop's list, the bank dialog opened
// and found on top, and what the host was told.
#include <string>
#include <string_view>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "platform/IAPModule.h"
#include "screens/piggybank/PiggyBankDialog.h"
#include "tests/screens/level/offers/OfferTestSupport.h"

namespace TestSupport {

// The three bank products as a build without the service lists them: offline orders, so a
// purchase goes straight to the host. The coin pack last holds a bank item too but is no bank
// product: the bank must not sell it.
inline constexpr const char* BANK_PRODUCTS = R"([
 {"id": 6, "name": "piggy_bank", "googlePlayID": "ballsort.piggybank", "usPrice": 1.99, "cnPrice": 12,
  "order": 6, "payload": [[4000, 0]], "info": {"name": "IAP_PiggyBank", "type": 0, "ptype": 7}},
 {"id": 11, "name": "piggy_bank_3", "googlePlayID": "ballsort.piggybank.3", "usPrice": 4.99, "cnPrice": 30,
  "order": 11, "payload": [[4001, 0]], "info": {"name": "IAP_PiggyBank", "type": 0, "ptype": 7}},
 {"id": 12, "name": "piggy_bank_5", "googlePlayID": "ballsort.piggybank.5", "usPrice": 6.99, "cnPrice": 45,
  "order": 12, "payload": [[4002, 0]], "info": {"name": "IAP_PiggyBank", "type": 0, "ptype": 7}},
 {"id": 1, "name": "coins_1000", "googlePlayID": "ballsort.coins.1000", "usPrice": 0.99, "cnPrice": 6,
  "order": 1, "payload": [[4001, 0], [1001, 1000]], "info": {"name": "IAP_Coins_1000", "type": 0}}
])";

class PiggyBankFixture : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
        GameClient::Client::Ins()->Config.SupportIAP = true;
    }

    void InstallBankProducts() {
        auto& products = GameClient::Client::Ins()->IAP->Products;
        products.clear();
        const auto orders = KPlugin::Data::Json::JArray::Parse(BANK_PRODUCTS);
        for (int i = 0; i < orders->Count(); ++i) {
            const KPlugin::KGameCenter::KGamePayOrder order(*(*orders)[i]->GetObject(), true);
            products.try_emplace(order.ID, order, "test");
        }
    }

    // Opens the bank holding `coins` and returns it, or null when it is not on top.
    UI::PiggyBankDialog* OpenBank(int coins) {
        Purse().SetAddBankMoneyNum(coins);
        UI::PiggyBankDialog::Show();
        Step();
        return Top<UI::PiggyBankDialog>();
    }

    int Reports(std::string_view id) const {
        int count = 0;
        for (const auto& event : host->ReportedEvents()) count += event.id == id ? 1 : 0;
        return count;
    }
};

}  // namespace TestSupport
