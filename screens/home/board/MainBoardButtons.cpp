// The home screen's buttons: which node calls which handler, and what each handler does.
#include <string>

#include "client/Client.h"
#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/ScanModule.h"
#include "engine/core/Log.h"
#include "platform/NativeModule.h"
#include "screens/account/ZVPassUI.h"
#include "screens/common/ScreenWidgets.h"
#include "screens/home/MainBoard.h"
#include "screens/home/ModMenu.h"
#include "screens/home/gifts/NewPlayerRewardDialog.h"
#include "screens/home/gifts/RemoveAdsDialog.h"
#include "screens/home/gifts/ScanRewardDialog.h"
#include "screens/home/gifts/TimeLimitGiftDialog.h"
#include "screens/home/gifts/VIPDialog.h"
#include "screens/home/sign/DailySignDialog.h"
#include "screens/home/wheel/LuckyTurnDialog.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/board/GameBoard.h"
#include "screens/propshop/AddDiamondDialog.h"
#include "screens/propshop/ShopPropDialog.h"
#include "screens/settings/SettingDialog.h"
#include "screens/skins/ShopDialog.h"
#include "screens/tips/CommonTip.h"

namespace UI {
namespace {

using GameClient::Client;
using KPlugin::Localization::LocalizedUtil;

// A handler has to be a MainBoard method with no parameters and no result, because BindButtons
// passes the pointer on unchanged. A new button takes one more row in the table and a node at that
// path.
struct ButtonRoute {
    const char* path;
    void (MainBoard::*handler)();
};

// Paths below the screen's root, as the template names them.
constexpr ButtonRoute ROUTES[] = {
    {"Main/BtnPlay", &MainBoard::BtnPlay},
    {"Main/BtnLevels", &MainBoard::BtnOpenSelectLevel},
    {"Main/Top/Coin", &MainBoard::BtnCoin},
    {"Main/Top/BtnOthers", &MainBoard::BtnOthers},
    {"Main/Top/Drawer/Others/BtnMoreGame", &MainBoard::BtnMoreGame},
    {"Main/Top/Drawer/Others/BtnRedeem", &MainBoard::BtnRedeem},
    {"Main/Top/Drawer/Others/BtnSetting", &MainBoard::BtnSetting},
    {"Main/Left/BtnSign", &MainBoard::BtnSign},
    {"Main/Left/BtnTurn", &MainBoard::BtnTurn},
    {"Main/Left/BtnScan", &MainBoard::BtnScan},
    {"Main/Left/BtnVideo", &MainBoard::BtnAddCoin},
    {"Main/Right/BtnShop", &MainBoard::BtnShopClick},
    {"Main/Right/BtnVip", &MainBoard::OnVIPBtnClick},
    {"Main/Right/BtnRemoveAds", &MainBoard::BtnRemoveAds},
    {"Main/Right/BtnNewPlayer", &MainBoard::OnNewPlayRewardBtnClick},
    {"Main/Right/BtnLimitGift", &MainBoard::BtnLimitGift},
    {"Main/Right/BtnMarket", &MainBoard::OnMarketBtnClick},
};

}  // namespace

// Walks the table once and ties what it finds to this board. The feedback button is not in the
// table: it comes from the btnFeedBack field, so moving its node does not affect a path here.
void MainBoard::BindButtons() {
    for (const ButtonRoute& route : ROUTES) {
        Engine::Node* node = GetNode()->Find(route.path);
        // A missing node and a node without a Button component both end as null, so one warning
        // covers the two cases and the loop goes on to the next route.
        Engine::Button* button = node ? node->GetComponent<Engine::Button>() : nullptr;
        if (!button) {
            Engine::Log::Warning(std::string("[MainBoard] the template has no button \"") +
                                 route.path + "\"");
            continue;
        }
        ScreenWidgets::Bind(Engine::Ref<Engine::Button>(button), this, route.handler);
    }
    ScreenWidgets::Bind(btnFeedBack, this, &MainBoard::OnClickFeedBack);
}

// Sets the current level to the unlocked one before the game board opens, so a level picked
// earlier does not carry over to this button.
void MainBoard::BtnPlay() {
    GameClient::LevelModule& levels = *Client::Ins()->Level;
    levels.SetNowLevel(levels.UnlockedLevel());
    GameBoard::Show();
}

// With in-app purchases supported, the coin counter leads to the same dialog as the shop button;
// without them it falls back to the rewarded-video route of BtnAddCoin.
void MainBoard::BtnCoin() {
    if (Client::Ins()->Config.SupportIAP) {
        ShopPropDialog::Show();
        return;
    }
    BtnAddCoin();
}

void MainBoard::BtnAddCoin() {
    if (Client::Ins()->Game->IsCanWatchVideo())
        AddDiamondDialog::Show();
    else
        CommonTip::ShowKey("UI_MAINBOARD_BTNADDDIAMOND");
}

void MainBoard::BtnSign() { DailySignDialog::Show(); }

void MainBoard::BtnTurn() { LuckyTurnDialog::Show(); }

// The redeem entry only shows that codes are supported; tapping it opens nothing.
void MainBoard::BtnRedeem() {}

void MainBoard::BtnRemoveAds() { RemoveAdsDialog::Show(); }

void MainBoard::BtnScan() {
    GameClient::ScanModule& scan = *Client::Ins()->Scan;
    // The limit is tested before the camera opens. A count equal to SCANS_PER_DAY is already
    // refused, so the player gets the tip instead of a scan that could not be rewarded.
    if (scan.TodayScanTimes >= SCANS_PER_DAY) {
        CommonTip::ShowKey("LuckyTurnDialog_BtnAds");
        return;
    }
    // The answer comes through a callback, so the client is fetched again rather than captured. A
    // null answer leaves before ScanOnce, which means that a scan without a result is neither
    // counted nor rewarded.
    Client::Ins()->Native->CameraScan([](const GameClient::JRef<GameClient::JObject>& answer) {
        if (!answer) return;
        Client* client = Client::Ins();
        if (!client) return;
        // The scan is counted before the dialog opens, because ScanRewardDialog draws and grants
        // its reward as soon as it is shown.
        client->Scan->ScanOnce();
        ScanRewardDialog::Show();
    });
}

void MainBoard::BtnMoreGame() { Client::Ins()->Native->MoreGame(); }

void MainBoard::BtnSetting() { SettingDialog::Show(); }

// LevelBoard needs a ModMenu to work with; while there is no instance, the tap does nothing.
void MainBoard::BtnOpenSelectLevel() {
    if (ModMenu* menu = ModMenu::Ins()) LevelBoard::Show(*menu);
}

void MainBoard::BtnShopClick() { ShopPropDialog::Show(); }

// The market button opens the skin shop, while BtnShopClick opens the prop shop; the two dialogs
// have similar names and are easy to swap.
void MainBoard::OnMarketBtnClick() { ShopDialog::Show(); }

void MainBoard::OnNewPlayRewardBtnClick() { NewPlayerRewardDialog::Show(); }

void MainBoard::OnVIPBtnClick() { VIPDialog::Show(); }

void MainBoard::BtnLimitGift() { TimeLimitGiftDialog::Show(); }

// A missing client is accepted here: the dialog then opens with an empty app ID.
void MainBoard::OnClickFeedBack() {
    const GameClient::Client* client = GameClient::Client::Ins();
    ZVPassUI::Show(client ? client->Config.ZuvoAppID : std::string(), {},
                   GameClient::ZVPassUIType::About);
}

}  // namespace UI
