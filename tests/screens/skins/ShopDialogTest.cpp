// The skin shop over a running game: its entries, what each tab lists, the cells' pictures and
// states, buying a skin through the unlock confirmation, choosing skins, the VIP wallpapers and
// the coin video.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/localization/LocalizedUtil.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/modules/ShopModule.h"
#include "foundation/json/JObject.h"
#include "host/HostSettings.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "screens/level/effects/UnlockItemDialog.h"
#include "screens/skins/ShopDialog.h"
#include "screens/skins/SkinStyleItem.h"
#include "screens/skins/WallPaperStyleItem.h"
#include "tests/screens/home/support/HomeScreenFixture.h"

namespace UI {
namespace {

using GameClient::GameModule;
using KPlugin::Localization::LocalizedUtil;

// Walks from the home screen into the skin shop and compares the shop module's lists and styles in
// use, what the cells show, and the saved data. Positions and numbers differ by one: lists, cells
// and the saved lock flags count from 0, while the shop events, the reward dialog and the saved
// choice count from 1, so event number 2 means position 1. Cells exist for the entries in view,
// and tests look them up again with CellOf after a scroll or a refresh. The video tests reuse the
// same helpers with the host's video answer set beforehand.
class ShopDialogTest : public TestSupport::HomeScreenFixture {
protected:
    ShopDialog& OpenShop() {
        OpenMenu();
        return ShopFromHome();
    }

    // Needs the home screen on top already. It is separate from OpenShop so that a test can leave
    // the shop and enter it again without opening the menu anew.
    ShopDialog& ShopFromHome() {
        TapOnTop("Main/Right/BtnMarket");
        Step();
        ShopDialog* shop = Top<ShopDialog>();
        if (!shop) throw std::logic_error("the market button opened no skin shop");
        return *shop;
    }

    GameClient::ShopModule& Shop() { return *Game().Shop; }
    GameModule& Purse() { return *Game().Game; }

    // The cell of list `list` showing catalogue position `number`; null when it is not in view.
    template <typename Cell>
    static Cell* CellOf(SimpleScroller& list, int number) {
        // Covers visible cells only, so an entry further down needs ScrollTo and a Step first.
        for (CellViewsHolder* holder : list.VisibleCells()) {
            Cell* cell = holder->Root()->GetComponent<Cell>();
            if (cell && cell->number == number) return cell;
        }
        return nullptr;
    }

    static std::vector<int> Listed(SimpleScroller& list) {
        std::vector<int> numbers;
        // The cast by value throws if a list holds anything but int positions, which fails the
        // test.
        for (const std::any& item : *list.Data) numbers.push_back(std::any_cast<int>(item));
        return numbers;
    }

    // Takes the parents into account, so a widget inside a hidden page or cell counts as hidden. A
    // null node does too.
    static bool Shown(const Engine::Node* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(const Engine::Ref<Engine::Node>& node) { return Shown(node.Get()); }
    // For a Ref to a Node the plain overload above is chosen, since it matches equally well and is
    // no template. This one serves components, which are asked through their node.
    template <typename T>
    static bool Shown(const Engine::Ref<T>& component) {
        return component && component->GetNode()->ActiveInHierarchy();
    }

    void ChooseTab(const char* tab) {
        TapOnTop(std::string("Tabs/") + tab);
        Step();
    }

    // The confirmation the cells open, answered with its buy button.
    void ConfirmUnlock() {
        ASSERT_NE(Top<UnlockItemDialog>(), nullptr) << "no unlock confirmation";
        TapOnTop("Panel/BtnBuy");
        Step();
    }

    // Reads and parses the save file anew on each call, so the checks see what was really written
    // and not what the module holds in memory.
    KPlugin::Data::Json::JRef<KPlugin::Data::Json::JObject> SavedShop() {
        return KPlugin::Data::Json::JObject::Parse(data.Folder().Read("SaveData"))
            ->Get("modShop")
            ->AsObject();
    }
};

TEST_F(ShopDialogTest, TheMarketButtonOpensTheShopAndBothWaysBackLeaveIt) {
    OpenMenu();
    // The second round enters from the home screen that the first one returned to, so it also
    // shows that the market button still works after a visit.
    for (const bool backKey : {true, false}) {
        SCOPED_TRACE(backKey ? "back key" : "back button");
        ShopDialog& shop = ShopFromHome();
        EXPECT_EQ(shop.goldNumText->GetText(), std::to_string(Purse().PlayerGold()));
        if (backKey)
            PressBack();
        else
            TapOnTop("Top/BtnBack");
        Step();
        EXPECT_NE(Top<MainBoard>(), nullptr) << "the shop is still open";
    }
}

TEST_F(ShopDialogTest, EachTabListsItsCatalogueAndTheTabsAreExclusive) {
    ShopDialog& shop = OpenShop();
    EXPECT_EQ(Listed(*shop.scrollerBALL), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Listed(*shop.scrollerBURET).size(), Shop().listBuretStyleInfos.size());
    EXPECT_TRUE(shop.togBALL->IsOn());
    EXPECT_TRUE(Shown(shop.scrollerBALL));
    EXPECT_FALSE(Shown(shop.scrollerWALLPAPER));

    // Counted just before the tap, so the one extra effect belongs to the tab. The ASSERT comes
    // before LastEffect is read, which could otherwise be an older sound.
    const std::size_t sounds = Audio().EffectsPlayed();
    ChooseTab("TogWallpaper");
    ASSERT_EQ(Audio().EffectsPlayed(), sounds + 1) << "the tab made no sound";
    EXPECT_EQ(Audio().PathOf(Audio().LastEffect()).stem(), "click");
    EXPECT_TRUE(shop.togWALLPAPER->IsOn());
    EXPECT_FALSE(shop.togBALL->IsOn());
    EXPECT_FALSE(shop.togBURET->IsOn());
    EXPECT_TRUE(Shown(shop.scrollerWALLPAPER));
    EXPECT_FALSE(Shown(shop.scrollerBALL));
}

TEST_F(ShopDialogTest, WithoutPurchasesTheVipWallpapersAreLeftOut) {
    SupportIAP(false);
    ShopDialog& shop = OpenShop();
    ChooseTab("TogWallpaper");
    // Positions 8 and 9 are the VIP wallpapers; with purchases on, the list runs to 9.
    EXPECT_EQ(Listed(*shop.scrollerWALLPAPER), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ShopDialogTest, WithPurchasesOnlyVipPlayersUseTheVipWallpapers) {
    SupportIAP(true);
    ShopDialog& shop = OpenShop();
    ChooseTab("TogWallpaper");
    SimpleScroller& list = *shop.scrollerWALLPAPER;
    EXPECT_EQ(Listed(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    list.ScrollTo(9);
    Step();
    WallPaperStyleItem* vip = CellOf<WallPaperStyleItem>(list, 9);
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(Shown(vip->vipBtn));
    EXPECT_FALSE(Shown(vip->unlockBtn));
    EXPECT_FALSE(Shown(vip->ImgUnlock));
    // A VIP wallpaper is not locked even for a player without VIP. Its cell therefore offers the
    // VIP button and not the unlock button, and the tap is what refuses it.
    EXPECT_FALSE(Shop().listWallPaperStyleInfos[9].IsLock) << "a VIP wallpaper is never bought";

    const auto* inUse = Shop().currentWallPaperStyleInfo;
    // Cleared before each tap, so that the "VIPDialog" line found afterwards must come from that
    // tap and not from an earlier one.
    log.Clear();
    Tap(*vip->GetNode());
    Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "\"VIPDialog\"")) << "no VIP offer";
    EXPECT_EQ(Shop().currentWallPaperStyleInfo, inUse);
    EXPECT_FALSE(vip->toggle->IsOn()) << "the refused wallpaper looks chosen";
    log.Clear();
    Tap(*vip->vipBtn->GetNode());
    Step();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "\"VIPDialog\""));

    Game().Player->SetIsVip(true);
    // Looked up again because the steps since the last lookup may have given the entry another
    // cell.
    vip = CellOf<WallPaperStyleItem>(list, 9);
    ASSERT_NE(vip, nullptr);
    Tap(*vip->GetNode());
    EXPECT_EQ(Shop().currentWallPaperStyleInfo, &Shop().listWallPaperStyleInfos[9]);
    // Key "2" is the wallpaper kind, and position 9 is saved as 10. The default of 0 makes a
    // missing value fail.
    EXPECT_EQ(SavedShop()["CurrentStyleInfo"]["2"]->OptInt(0), 10) << "the choice was not saved";
    // The flags are keyed by position, here "9". The default is the opposite of the expected
    // value, so a missing entry fails too.
    EXPECT_EQ(SavedShop()["WallPapaerStyleInfo"]["9"]->OptBool(true), false);
    Step();
    vip = CellOf<WallPaperStyleItem>(list, 9);
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(Shown(vip->current));
    EXPECT_FALSE(Shown(vip->vipBtn)) << "the wallpaper in use still offers VIP";
}

TEST_F(ShopDialogTest, CellsShowTheAtlasPicturesOfTheirStyle) {
    ShopDialog& shop = OpenShop();
    const auto pictures = [](const StyleItem& cell) {
        std::vector<std::string> names;
        for (const auto& image : cell.items) names.push_back(image->SpriteName());
        return names;
    };
    ASSERT_NE(CellOf<BallStyleItem>(*shop.scrollerBALL, 2), nullptr);
    // Position 2 shows the pictures of Style3, since style names count from 1.
    EXPECT_EQ(pictures(*CellOf<BallStyleItem>(*shop.scrollerBALL, 2)),
              (std::vector<std::string>{"Style3_Ball1", "Style3_Ball2", "Style3_Ball3"}));
    ChooseTab("TogBuret");
    ASSERT_NE(CellOf<BuretStyleItem>(*shop.scrollerBURET, 2), nullptr);
    EXPECT_EQ(pictures(*CellOf<BuretStyleItem>(*shop.scrollerBURET, 2)),
              std::vector<std::string>{"Style3_buret"});
    ChooseTab("TogWallpaper");
    ASSERT_NE(CellOf<WallPaperStyleItem>(*shop.scrollerWALLPAPER, 0), nullptr);
    EXPECT_EQ(pictures(*CellOf<WallPaperStyleItem>(*shop.scrollerWALLPAPER, 0)),
              std::vector<std::string>{"Style1_WallPaper_shop"});
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "[ShopDialog]")) << "a picture is missing";
}

TEST_F(ShopDialogTest, EveryStyleOfTheCatalogueHasItsPictures) {
    ShopDialog& shop = OpenShop();
    const struct {
        const char* tab;
        SimpleScroller* list;
    } pages[] = {{"TogBall", shop.scrollerBALL.Get()},
                 {"TogBuret", shop.scrollerBURET.Get()},
                 {"TogWallpaper", shop.scrollerWALLPAPER.Get()}};
    for (const auto& page : pages) {
        ChooseTab(page.tab);
        // A style's pictures are set when a cell shows it, so each entry is scrolled into view in
        // turn. The log is not cleared in between, and the single check at the end covers all
        // three tabs.
        for (int i = 0; i < page.list->ItemCount(); ++i) {
            page.list->ScrollTo(i);
            Step();
        }
    }
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "[ShopDialog]")) << "a style has no picture";
}

TEST_F(ShopDialogTest, ASkinCostingTheWholeBalanceIsBoughtAndOneCoinShortIsNot) {
    // The skin costs 300: with 299 it stays locked and the purse untouched, with 300 it is bought
    // and the purse ends at 0. The refused case comes first because the skin is owned after the
    // other one.
    const struct {
        int gold;
        bool bought;
    } cases[] = {{299, false}, {300, true}};
    ShopDialog& shop = OpenShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        Purse().SetPlayerGold(c.gold);
        // The confirmation itself refuses a short purse, so the shop is asked directly here.
        GameModule::EventRefreshShopBallItem.Trigger({300, 2});
        Step();
        EXPECT_EQ(Shop().listBallStyleInfos[1].IsLock, !c.bought);
        if (c.bought) {
            EXPECT_EQ(Purse().PlayerGold(), 0);
            EXPECT_EQ(shop.goldNumText->GetText(), "0");
            // A bought skin is put in use at once, without a further tap.
            EXPECT_EQ(Shop().currentBallStyleInfo, &Shop().listBallStyleInfos[1]);
            ASSERT_NE(Top<GameRewardDialog>(), nullptr) << "the new skin was not shown";
            EXPECT_EQ(Top<GameRewardDialog>()->curUnLokcItem.type, UnlockType::Ball);
            EXPECT_EQ(Top<GameRewardDialog>()->curUnLokcItem.number, 2);
            EXPECT_EQ(SavedShop()["BallStyleInfo"]["1"]->OptBool(true), false);
            // Numbers still to be won, counted from 1: 1 was owned from the start and 2 has just
            // been bought.
            EXPECT_EQ(Purse().listBallDontHaveInfos, (std::vector<int>{3, 4, 5, 6, 7, 8}));
        } else {
            EXPECT_EQ(Purse().PlayerGold(), 299);
            EXPECT_EQ(TipText(), LocalizedUtil::T("ShopDiaLog_Tips"));
        }
    }
}

TEST_F(ShopDialogTest, AConfirmationBuysOnlyTheKindOfTheTabOnScreen) {
    ShopDialog& shop = OpenShop();
    // Far more than the price, so a refusal below cannot come from a short purse.
    Purse().SetPlayerGold(5000);
    // The ball tab is on: a wallpaper confirmation has no page to take it.
    GameModule::EventOnRefreshShopWallpaperItem.Trigger({200, 2});
    Step();
    EXPECT_EQ(Purse().PlayerGold(), 5000);
    EXPECT_TRUE(Shop().listWallPaperStyleInfos[1].IsLock);

    ChooseTab("TogWallpaper");
    WallPaperStyleItem* cell = CellOf<WallPaperStyleItem>(*shop.scrollerWALLPAPER, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shown(cell->unlockBtn));
    // The tap goes to the cell itself and not to its unlock button; a locked cell opens the
    // confirmation either way it is reached here.
    Tap(*cell->GetNode());
    Step();
    ConfirmUnlock();
    EXPECT_EQ(Purse().PlayerGold(), 5000 - Shop().listWallPaperStyleInfos[1].Price);
    EXPECT_FALSE(Shop().listWallPaperStyleInfos[1].IsLock);
    EXPECT_EQ(Shop().currentWallPaperStyleInfo, &Shop().listWallPaperStyleInfos[1]);
    // Number 2 exists in each of the three kinds, so the same position in the other two lists must
    // stay locked.
    EXPECT_TRUE(Shop().listBallStyleInfos[1].IsLock) << "the ball page bought too";
    EXPECT_TRUE(Shop().listBuretStyleInfos[1].IsLock) << "the bottle page bought too";
}

TEST_F(ShopDialogTest, ATapChoosesAnOwnedSkinAndALockedOneStaysOut) {
    ShopDialog& shop = OpenShop();
    // Changes the module directly, so the shop has to be told to refresh before its cells show the
    // skin as owned.
    Shop().listBallStyleInfos[3].IsLock = false;
    shop.OnRefreshBallItem();
    BallStyleItem* owned = CellOf<BallStyleItem>(*shop.scrollerBALL, 3);
    BallStyleItem* locked = CellOf<BallStyleItem>(*shop.scrollerBALL, 2);
    ASSERT_TRUE(owned && locked);
    EXPECT_TRUE(Shown(owned->ImgUnlock));
    EXPECT_TRUE(Shown(locked->unlockBtn));

    const std::size_t sounds = Audio().EffectsPlayed();
    Tap(*locked->GetNode());
    Step();
    EXPECT_EQ(Audio().EffectsPlayed(), sounds + 1) << "a tapped cell made no sound";
    // Position 0 is the skin in use at the start, and a tap on a locked one must leave it so.
    EXPECT_EQ(Shop().currentBallStyleInfo, &Shop().listBallStyleInfos[0]);
    EXPECT_FALSE(CellOf<BallStyleItem>(*shop.scrollerBALL, 2)->toggle->IsOn());

    Tap(*owned->GetNode());
    // Checked before any Step: the choice and its saving happen within the tap, while the cells
    // are checked a frame later.
    EXPECT_EQ(Shop().currentBallStyleInfo, &Shop().listBallStyleInfos[3]);
    // Key "0" is the ball kind, and position 3 is saved as 4.
    EXPECT_EQ(SavedShop()["CurrentStyleInfo"]["0"]->OptInt(0), 4) << "the choice was not saved";
    Step();
    EXPECT_TRUE(Shown(shop.scrollerBALL)) << "the refresh hid the list";
    const BallStyleItem* now = CellOf<BallStyleItem>(*shop.scrollerBALL, 3);
    const BallStyleItem* before = CellOf<BallStyleItem>(*shop.scrollerBALL, 0);
    ASSERT_TRUE(now && before);
    EXPECT_TRUE(Shown(now->current));
    EXPECT_TRUE(Shown(now->unlockInfo));
    EXPECT_FALSE(Shown(before->current)) << "the skin no longer in use kept its mark";
    EXPECT_TRUE(Shown(before->ImgUnlock));
}

TEST_F(ShopDialogTest, ChoosingAWallpaperLeavesTheListWhereThePlayerScrolledIt) {
    ShopDialog& shop = OpenShop();
    ChooseTab("TogWallpaper");
    SimpleScroller& list = *shop.scrollerWALLPAPER;
    // Unlocked before the entry is scrolled into view, so that the tap chooses it instead of
    // asking to buy it.
    Shop().listWallPaperStyleInfos[7].IsLock = false;
    list.ScrollTo(7);
    Step();
    const float scrolled = list.ScrollOffset();
    // At offset 0 a list that jumped back to its start could not be told from one that stayed, so
    // the test needs a real scroll.
    ASSERT_GT(scrolled, 0) << "the list is too short to test this";
    WallPaperStyleItem* cell = CellOf<WallPaperStyleItem>(list, 7);
    ASSERT_NE(cell, nullptr);
    Tap(*cell->GetNode());
    Step();
    EXPECT_EQ(Shop().currentWallPaperStyleInfo, &Shop().listWallPaperStyleInfos[7]);
    EXPECT_NEAR(list.ScrollOffset(), scrolled, 1);
    ASSERT_NE(CellOf<WallPaperStyleItem>(list, 7), nullptr);
    EXPECT_TRUE(Shown(CellOf<WallPaperStyleItem>(list, 7)->current));
}

class ShopVideoTest : public ShopDialogTest {
protected:
    // Counts the calls that reached the host, so 0 means that no video was even asked for.
    int VideoCalls() { return host->CountOf("showVideoAds"); }
};

TEST_F(ShopVideoTest, AWatchedVideoPaysAndEveryFinishStartsTheCoolDown) {
    const struct {
        Host::Outcome outcome;
        int paid;
    } cases[] = {{Host::Outcome::Succeed, ShopDialog::VIDEO_COINS},
                 {Host::Outcome::Cancel, 0},
                 {Host::Outcome::Fail, 0}};
    ShopDialog& shop = OpenShop();
    for (const auto& c : cases) {
        SCOPED_TRACE(Host::OutcomeName(c.outcome));
        host->Settings().video = c.outcome;
        // Both the purse's countdown and the dialog's own `time` are cleared, so each round starts
        // without the cool-down the previous one left.
        Purse().SetSecond(0);
        shop.time = 0;
        const int gold = Purse().PlayerGold();
        TapOnTop("BtnGetGold");
        Step(3);
        EXPECT_EQ(Purse().PlayerGold(), gold + c.paid);
        EXPECT_EQ(shop.goldNumText->GetText(), std::to_string(gold + c.paid));
        // The cool-down counts down from the frame it was set in.
        EXPECT_NEAR(Purse().Second(), ShopDialog::VIDEO_COOL_DOWN, 0.1);
        // Compared exactly, unlike the purse's countdown, which has already lost a few frames by
        // now.
        EXPECT_EQ(shop.time, ShopDialog::VIDEO_COOL_DOWN);
    }
}

TEST_F(ShopVideoTest, NoVideoReadyShowsNothingAndASecondTapWhileOneAnswersPaysOnce) {
    ShopDialog& shop = OpenShop();
    host->Settings().videoReady = false;
    TapOnTop("BtnGetGold");
    Step(3);
    // Readiness must be settled before the show call, so the host sees none, and with no video
    // finished there is no cool-down either.
    EXPECT_EQ(VideoCalls(), 0);
    EXPECT_LE(Purse().Second(), 0) << "a video that never showed started the cool-down";

    host->Settings().videoReady = true;
    // The answer takes a second, so the second tap lands while the first video is still running.
    // Advancing 1.5 seconds leaves room for a second payment to appear, and the purse must still
    // have grown by VIDEO_COINS once.
    host->Settings().answerSeconds = 1;
    const int gold = Purse().PlayerGold();
    TapOnTop("BtnGetGold");
    Step();
    TapOnTop("BtnGetGold");
    Advance(1.5);
    EXPECT_EQ(Purse().PlayerGold(), gold + ShopDialog::VIDEO_COINS);
    EXPECT_EQ(shop.goldNumText->GetText(), std::to_string(gold + ShopDialog::VIDEO_COINS));
}

}  // namespace
}  // namespace UI
