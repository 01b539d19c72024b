// The two pack dialogs against the local service and the desktop host: the time-limited gift
// with its countdown and its two purchase reports, and the new-player pack with its wallpaper.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/ShopModule.h"
#include "foundation/time/SUtility.h"
#include "game/manager/GameManager.h"
#include "screens/home/gifts/NewPlayerRewardDialog.h"
#include "screens/home/gifts/PackWallpaper.h"
#include "screens/home/gifts/TimeLimitGiftDialog.h"
#include "tests/screens/home/gifts/GiftDialogFixture.h"

namespace {

using KPlugin::Localization::LocalizedUtil;
using UI::NewPlayerRewardDialog;
using UI::TimeLimitGiftDialog;

// Opens the two pack dialogs, buys through them and compares the player's purse, the toast, the
// orders and the reported events before and after. Catalogue changes and gift flags are set before
// the home screen opens. Purchases that should run to an answer go through TapAndAwait, and the
// purse is read after it returns. Wall-clock time is moved separately from frame time, which lets
// the countdown test jump over hours and then run just enough frames for the label to refresh.
constexpr int TIME_PACK = 8;  // the service's own catalogue
constexpr int FIRST_PACK = 7;

class GiftPackTest : public TestSupport::GiftDialogFixture {
protected:
    GameClient::GameModule& Purse() { return *Game().Game; }

    // The "local" of every "Time_Pack_Buy_Finish" the host was told of, in order.
    std::vector<std::string> TimePackReports() const {
        // Events with another id are skipped, and the order of the reports is kept because the
        // tests compare the whole list. std::get throws if a "local" value does not hold a string,
        // which fails the test.
        std::vector<std::string> locals;
        for (const auto& event : host->ReportedEvents()) {
            if (event.id != "Time_Pack_Buy_Finish") continue;
            for (const auto& [name, value] : event.parameters)
                if (name == "local") locals.push_back(std::get<std::string>(value));
        }
        return locals;
    }
};

TEST_F(GiftPackTest, TheGiftCountdownRunsFromFortyEightHoursAndStopsAtZeroOnceOver) {
    OfferGifts();
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    TimeLimitGiftDialog& dialog = Open<TimeLimitGiftDialog>();
    const std::int64_t length = Game().Config.Time_Pack_left_time;
    // Builds the expected label with the same localized text and time formatter, so the check does
    // not depend on the language or the time format.
    auto reads = [](float seconds) {
        return LocalizedUtil::T("UI_TIMELIMITGIFTDIALOG_TXT_TIME",
                                {SUtility::Kit_NumToTime(seconds)});
    };
    EXPECT_EQ(dialog.txtTime->GetText(), reads(static_cast<float>(length)));

    // One second short of the end. The frames run afterwards let the label refresh without using
    // up that second: it still reads 1, and the gift is not yet marked as over.
    clock->Advance(std::chrono::seconds(length - 1));
    Advance(1.5);
    EXPECT_EQ(dialog.txtTime->GetText(), reads(1));
    EXPECT_FALSE(Purse().IsTimeLimitRewardShow());

    // The last second brings the remaining time to zero, which swaps the label for the closing
    // text and sets the flag.
    clock->Advance(std::chrono::seconds(1));
    Advance(1.5);
    EXPECT_EQ(dialog.txtTime->GetText(), TimeLimitGiftDialog::OVER_TEXT);
    EXPECT_TRUE(Purse().IsTimeLimitRewardShow()) << "the gift is over for good";
    // An hour past the end the label must keep the closing text and not count into negative time.
    clock->Advance(std::chrono::hours(1));
    Advance(1.5);
    EXPECT_EQ(dialog.txtTime->GetText(), TimeLimitGiftDialog::OVER_TEXT);
}

TEST_F(GiftPackTest, TheTimeLimitedPackShowsItsContentsAndGrantsThemOnce) {
    OfferGifts();
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    // Counts are taken before the purchase, so the checks measure what the pack adds whatever the
    // player starts with.
    const int coins = Purse().PlayerGold();
    const int undos = Purse().PropRevokeNum();
    TimeLimitGiftDialog& dialog = Open<TimeLimitGiftDialog>();
    // The pack holds [7000, 1], [1001, 1000] and [2000, 3].
    EXPECT_EQ(dialog.FirstGift_Coin->GetText(), "x1000");
    // Nothing in this payload belongs to the first item label, so it shows x0, while [2000, 3]
    // fills the second with x3.
    EXPECT_EQ(dialog.FirstGift_Item_1->GetText(), "x0");
    EXPECT_EQ(dialog.FirstGift_Item_2->GetText(), "x3");
    EXPECT_EQ(dialog.Price->GetText(), Game().IAP->Products.at(TIME_PACK).LocalPrice());

    ASSERT_TRUE(TapAndAwait("Content/BtnBuy"));
    EXPECT_EQ(Purse().PlayerGold(), coins + 1000);
    EXPECT_EQ(Purse().PropRevokeNum(), undos + 3);
    EXPECT_TRUE(Purse().IsTimeLimitRewardShow());
    EXPECT_EQ(Depth(), 1u);
    // One purchase is reported twice under the same event id, told apart by "local". The order is
    // part of the check.
    EXPECT_EQ(TimePackReports(),
              (std::vector<std::string>{"TimeLimitGiftDialog", "TimePackDialog"}));
    EXPECT_FALSE(Shown("Main/Right/BtnLimitGift")) << "the home screen no longer offers it";
}

TEST_F(GiftPackTest, APackPaidForWithoutGoodsGrantsNothingAndStaysOpen) {
    // Same product id, but with an empty payload: the payment can succeed while there is nothing
    // to hand over.
    Catalogue(R"([{"id": 8, "name": "time_limit_pack", "usPrice": 1.99, "payload": [],
        "info": {"type": 0, "ptype": 8}}])");
    OfferGifts();
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    TimeLimitGiftDialog& dialog = Open<TimeLimitGiftDialog>();
    ASSERT_TRUE(TapAndAwait("Content/BtnBuy"));
    // The order did reach the host, so what follows is about the missing goods and not about a
    // failed payment. The gift stays available because its flag is not set.
    EXPECT_EQ(host->Orders().size(), 1u);
    EXPECT_EQ(TipText(), Text("GAMEUI_SHOPITEM_BTNCONSUMABLE"));
    EXPECT_EQ(Top<TimeLimitGiftDialog>(), &dialog);
    EXPECT_FALSE(Purse().IsTimeLimitRewardShow());
    EXPECT_TRUE(TimePackReports().empty());
}

TEST_F(GiftPackTest, APackDialogWithoutItsPackTellsSoAndBuysNothing) {
    // Neither id 7 nor id 8 is in this catalogue. The dialogs are opened directly, so no home
    // screen entry is needed to reach them.
    Catalogue(R"([{"id": 1, "name": "coins", "payload": [[1001, 10]], "info": {"type": 0}}])");
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    Open<TimeLimitGiftDialog>();
    TapOnTop("Content/BtnBuy");
    EXPECT_EQ(TipText(), Text("GAMEUI_SHOPITEM_BTNCONSUMABLE"));
    // The first dialog has to go before the second opens, so that the next tap on the top group
    // lands on the new-player pack.
    Menu().Back(false);
    Step();
    Open<NewPlayerRewardDialog>();
    TapOnTop("Content/BtnBuy");
    EXPECT_EQ(TipText(), Text("GAMEUI_SHOPITEM_BTNCONSUMABLE"));
    EXPECT_TRUE(host->Orders().empty());
    EXPECT_TRUE(TimePackReports().empty());
}

TEST_F(GiftPackTest, TheNewPlayerPackBringsItsGoodsAndTheFirstVipWallpaperInUse) {
    OfferGifts();
    ASSERT_NO_FATAL_FAILURE(OpenHome());
    ASSERT_TRUE(Shown("Main/Right/BtnNewPlayer"));
    GameClient::ShopModule& shop = *Game().Shop;
    // Asked before buying, while the wallpaper is still locked.
    const int wallpaper = UI::PackWallpaper::Chosen(Game());
    ASSERT_GT(wallpaper, 0);
    // Ids count from 1 and the list from 0, so id 5 would sit at index 4; the check for an id
    // above 0 keeps the index valid. This is a reference into the module's list, so the later
    // checks see the lock change and can compare addresses.
    const Game::WallPaperStyleInfo& chosen = shop.listWallPaperStyleInfos[wallpaper - 1];
    ASSERT_TRUE(chosen.IsVip) << "the catalogue has VIP wallpapers";
    ASSERT_TRUE(chosen.IsLock);
    // With no VIP wallpaper having a smaller id, the chosen one is the first.
    for (const auto& info : shop.listWallPaperStyleInfos) {
        if (info.IsVip) {
            EXPECT_GE(info.ID, wallpaper) << "the first VIP wallpaper is chosen";
        }
    }
    const int coins = Purse().PlayerGold();
    const int bottles = Purse().PropBottleNum();

    NewPlayerRewardDialog& dialog = Open<NewPlayerRewardDialog>();
    // The pack holds [6000, 1], [1001, 500] and [8000, 3].
    EXPECT_EQ(dialog.FirstGift_Coin->GetText(), "x500");
    // Here [8000, 3] fills the first item label, and the same three arrive as bottles after the
    // purchase.
    EXPECT_EQ(dialog.FirstGift_Item_1->GetText(), "x3");
    EXPECT_EQ(dialog.Price->GetText(), Game().IAP->Products.at(FIRST_PACK).LocalPrice());
    ASSERT_TRUE(TapAndAwait("Content/BtnBuy"));

    EXPECT_TRUE(Purse().IsBuyNewPlayReward());
    EXPECT_EQ(Purse().PlayerGold(), coins + 500);
    EXPECT_EQ(Purse().PropBottleNum(), bottles + 3);
    EXPECT_FALSE(chosen.IsLock);
    EXPECT_EQ(shop.currentWallPaperStyleInfo, &chosen);
    // The choice is kept in several places: the shop's current style, the game manager's id and
    // the purse's index. All of them must agree, and the id must leave the list of wallpapers the
    // player lacks.
    EXPECT_EQ(Game::GameManager::Ins()->currentWallpaperID, wallpaper);
    EXPECT_EQ(Purse().CurrentPaperIndex, wallpaper) << "the home wallpaper was repainted";
    for (int id : Purse().listwallpaperdonthaveInfos) EXPECT_NE(id, wallpaper);
    EXPECT_EQ(TipText(), Text("GamePauseDialog_GetSuccess"));
    EXPECT_EQ(Depth(), 1u);
    EXPECT_FALSE(Shown("Main/Right/BtnNewPlayer"));
}

}  // namespace
