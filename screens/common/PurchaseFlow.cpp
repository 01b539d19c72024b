#include "screens/common/PurchaseFlow.h"

#include <memory>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "platform/IAPModule.h"
#include "screens/common/DialogStack.h"
#include "screens/tips/CommonTip.h"
#include "screens/tips/WaitingDialog.h"

namespace UI::PurchaseFlow {

void Buy(const GameClient::IAPProduct& product, Steps steps) {
    WaitingDialog::Show();
    auto shared = std::make_shared<Steps>(std::move(steps));
    product.Consumable(
        [shared](const KPlugin::Data::Json::JRef<KPlugin::Data::Json::JArray>& goods) {
            DialogStack::Back();
            GameClient::Client* client = GameClient::Client::Ins();
            if (!client || !goods || goods->Count() == 0) {
                CommonTip::Show(KPlugin::Localization::LocalizedUtil::T(shared->noGoodsTip));
                return;
            }
            if (shared->beforeGrant) shared->beforeGrant();
            client->IAP->UpdateResults(goods, false);
            if (shared->followUp) shared->followUp(goods);
            if (shared->closeDialog) DialogStack::Back();
        });
}

}  // namespace UI::PurchaseFlow
