#pragma once
// The home screen of a game that sells through the desktop host and the real local service on
// loopback: the product list, the orders and the pay results all come from gamecentre-service.
#include <stdexcept>
#include <string>
#include <string_view>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "foundation/json/JBool.h"
#include "platform/IAPModule.h"
#include "platform/gamecenter/KGameCenter.h"
#include "screens/level/board/GameBoard.h"
#include "screens/propshop/ShopPropDialog.h"
#include "screens/tips/CommonTip.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/service/support/ServiceProcess.h"

namespace TestSupport {

class ShopFixture : public ScreenFixture {
protected:
    ShopFixture() {
        KPlugin::KGameCenter::KGameCenter::SetBaseURL(service.Url());
        host->Settings().gameCentre = service.Url();
        SupportIAP(true);
    }
    ~ShopFixture() override { KPlugin::KGameCenter::KGameCenter::SetBaseURL({}); }

    // The native configuration layer the host hands over at start-up.
    void SupportIAP(bool on) {
        host->Settings().config->Set("SupportIAP", KPlugin::Data::Json::JBool::New(on));
    }

    // Opens the home screen and waits for the product list of the start.
    void OpenShopGame() {
        OpenMenu();
        ASSERT_TRUE(StepUntil([this] { return !Game().IAP->Products.empty(); }))
            << "no product list";
    }

    // Opens the shop and waits for its list.
    UI::ShopPropDialog& OpenShop() {
        UI::ShopPropDialog::Show();
        UI::ShopPropDialog* shop = UI::ShopPropDialog::Ins();
        if (!shop) throw std::logic_error("the shop did not open");
        if (!StepUntil([shop] { return shop->showProducts.has_value(); }))
            throw std::logic_error("the shop's product list never came");
        Step();
        return *shop;
    }

    // The level screen on level 5, past the tutorials, with what it offers on opening declined.
    UI::GameBoard& OpenLevel() {
        UI::GameBoard* level = OpenLevelScreen(5);
        if (!level) throw std::logic_error("the level screen did not open on top");
        return *level;
    }

    // The groups on the launcher's top page.
    std::size_t Depth() { return Menu().Pages().empty() ? 0 : Menu().Pages().back().Groups.size(); }

    // The text of the toast on screen, or "" when none shows.
    static std::string TipText() {
        UI::CommonTip* tip = UI::CommonTip::Ins();
        return tip && tip->GetNode()->ActiveInHierarchy() && tip->Content ? tip->Content->GetText()
                                                                          : std::string();
    }
    static std::string Text(std::string_view key) {
        return KPlugin::Localization::LocalizedUtil::T(key);
    }

    GameClient::Client& Game() { return *GameClient::Client::Ins(); }

    TempFolder serviceFolder;
    ServiceProcess service{serviceFolder.Path()};
};

}  // namespace TestSupport
