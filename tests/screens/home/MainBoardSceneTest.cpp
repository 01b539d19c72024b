// What the home screen does to the scene around it: the wallpaper behind every screen (also when
// the puzzle core asks), the skin unlocks the skin shop calls, the list of locked skins, the
// seasonal snow and the background dimmed while another full screen covers it.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <vector>

#include "client/modules/GameModule.h"
#include "client/modules/LevelModule.h"
#include "client/modules/ShopModule.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "game/manager/GameManager.h"
#include "game/manager/WallPaper.h"
#include "screens/home/MainBGManager.h"
#include "screens/level/LevelBoard.h"
#include "tests/screens/home/support/HomeScreenFixture.h"
#include "ui_framework/scroll/SimpleScroller.h"

namespace {

using namespace std::chrono;

// Checks what the home screen changes outside its own panel, through objects the game shares: the
// manager's wallpaper and snow, the shop's catalogues and current skins, the game module's lists
// of locked skins, and the background pieces. Each test opens the menu first and reads those
// objects afterwards. MakeList builds a scrolling list under the menu to pass to the unlock calls,
// and SetLocalTime moves the fixture's clock for the dates that bring snow.
class HomeScene : public TestSupport::HomeScreenFixture {
protected:
    static Game::GameManager& Manager() { return *Game::GameManager::Ins(); }
    GameClient::ShopModule& Shop() { return *Game().Shop; }

    // A list of `count` rows, tall enough to scroll, as the skin shop would hand over.
    UI::SimpleScroller& MakeList(int count) {
        Engine::Node* node = Engine::Node::Create("SkinList");
        // Kept inactive until the size and the cell template are set, so the scroller does not
        // start up half configured.
        node->SetActive(false);
        node->SetParent(Menu().GetNode());
        node->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 400});
        auto* list = node->AddComponent<UI::SimpleScroller>();
        list->cellTemplate = "UI/LevelItem";
        node->SetActive(true);
        auto rows = std::make_shared<std::vector<std::any>>();
        const auto levels = Game().Level->GetLevelInfos();
        // The rows borrow level data because the cells are level items. The index is unchecked, so
        // count must not exceed the number of levels.
        for (int i = 0; i < count; ++i) rows->emplace_back(levels[static_cast<std::size_t>(i)]);
        list->SetDatas(rows);
        return *list;
    }

    // Takes local time and sets the clock in UTC: midnight on 16 December becomes 16:00 on the
    // 15th.
    void SetLocalTime(local_seconds when) {
        // The fixture's clock stands at UTC+8.
        clock->Set(KPlugin::Time::UtcMilliseconds(
            duration_cast<milliseconds>(when.time_since_epoch() - hours(8))));
    }
};

TEST_F(HomeScene, EveryWallpaperOfTheCatalogueIsPaintedWhenThePuzzleCoreAsks) {
    OpenMenu();
    ASSERT_GE(Shop().listWallPaperStyleInfos.size(), 1u);
    const auto& paint = Manager().Link.Home.ChangeBGSistyle;
    // Stops here when no loader is installed, since the loop below calls it.
    ASSERT_TRUE(paint) << "the home screen installed no wallpaper loader";
    Engine::RawImage* picture = Game::WallPaper::Ins()->rawWallPaper.Get();
    for (const auto& wallpaper : Shop().listWallPaperStyleInfos) {
        // Cleared for each wallpaper, so an error is reported against the ID that caused it.
        log.Clear();
        Manager().currentWallpaperID = wallpaper.ID;
        paint();
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "")) << "wallpaper " << wallpaper.ID;
        EXPECT_EQ(Game().Game->CurrentPaperIndex, wallpaper.ID);
        EXPECT_TRUE(picture->GetNode()->ActiveSelf());
        EXPECT_EQ(picture->TexturePixelSize().width, 540) << "wallpaper " << wallpaper.ID;
        EXPECT_EQ(picture->TexturePixelSize().height, 960) << "wallpaper " << wallpaper.ID;
    }
}

TEST_F(HomeScene, ShowingTheHomeScreenPaintsTheWallpaperInUse) {
    OpenMenu();
    EXPECT_EQ(Manager().currentWallpaperID, Shop().currentWallPaperStyleInfo->ID);
    EXPECT_EQ(Game().Game->CurrentPaperIndex, Shop().currentWallPaperStyleInfo->ID);
}

TEST_F(HomeScene, LockedSkinsAreListedInCatalogueOrderOnTheFirstFrame) {
    OpenMenu();
    Step();
    // Generic, so one helper serves the three catalogues. It collects IDs in catalogue order, and
    // comparing vectors checks that order as well as the contents.
    const auto lockedIds = [](const auto& catalogue) {
        std::vector<int> ids;
        for (const auto& info : catalogue)
            if (info.IsLock) ids.push_back(info.ID);
        return ids;
    };
    EXPECT_EQ(Game().Game->listwallpaperdonthaveInfos, lockedIds(Shop().listWallPaperStyleInfos));
    EXPECT_EQ(Game().Game->listBuretDontHaveInfos, lockedIds(Shop().listBuretStyleInfos));
    EXPECT_EQ(Game().Game->listBallDontHaveInfos, lockedIds(Shop().listBallStyleInfos));
    // Two empty lists would also compare equal; this makes sure the ball comparison had something
    // to compare.
    EXPECT_FALSE(Game().Game->listBallDontHaveInfos.empty());
}

TEST_F(HomeScene, UnlockingAWallpaperScrollsTheListToIt) {
    OpenMenu();
    UI::SimpleScroller& list = MakeList(10);
    auto* scroll = list.GetNode()->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const int wallpaperInPlay = Manager().currentWallpaperID;
    // With ten rows the position is 1 - (id - 1) / 10, where 1 is the top: ID 1 gives 1.0, ID 10
    // gives 0.1 and ID 4 gives 0.7. The order moves the list down and then back up.
    const struct {
        int id;
        float position;
    } cases[] = {{1, 1.0f}, {10, 0.1f}, {4, 0.7f}};
    for (const auto& c : cases) {
        const UI::UnLokcItem item = Board().UnLockWallPaperStyle(&list, true, c.id);
        EXPECT_EQ(item.type, UI::UnlockType::WallPaper);
        EXPECT_EQ(item.number, c.id);
        EXPECT_FALSE(Shop().listWallPaperStyleInfos[c.id - 1].IsLock);
        // The current skin is a pointer into the catalogue, so addresses are compared. IDs count
        // from 1, which puts wallpaper 4 at index 3.
        EXPECT_EQ(Shop().currentWallPaperStyleInfo, &Shop().listWallPaperStyleInfos[c.id - 1]);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-4) << "wallpaper " << c.id;
        // What shows is still the wallpaper the board holds.
        EXPECT_EQ(Manager().currentWallpaperID, wallpaperInPlay);
    }
}

TEST_F(HomeScene, AWallpaperBeyondAShortListPlacesTheListAtItsEnd) {
    OpenMenu();
    // The shop's list without the VIP wallpapers has fewer cells than the catalogue has IDs.
    UI::SimpleScroller& list = MakeList(8);
    // By the ten-row rule above, ID 10 among eight rows would give 1 - 9 / 8 = -0.125, below the
    // bottom, so the offset has to be held between 0 and the maximum.
    Board().UnLockWallPaperStyle(&list, true, 10);
    EXPECT_LE(list.ScrollOffset(), list.MaxScrollOffset()) << "the list went past its end";
    EXPECT_GE(list.ScrollOffset(), 0.0f);
}

TEST_F(HomeScene, UnlockingABallOrBottleSkinMakesItCurrent) {
    OpenMenu();
    // No list is passed, so this covers the unlock without any scrolling.
    const UI::UnLokcItem ball = Board().UnLockBallStyle(nullptr, false, 2);
    EXPECT_EQ(ball.type, UI::UnlockType::Ball);
    EXPECT_EQ(ball.number, 2);
    EXPECT_FALSE(Shop().listBallStyleInfos[1].IsLock);
    EXPECT_EQ(Shop().currentBallStyleInfo, &Shop().listBallStyleInfos[1]);

    const UI::UnLokcItem bottle = Board().UnLockBurstStyle(nullptr, false, 2);
    EXPECT_EQ(bottle.type, UI::UnlockType::Burst);
    EXPECT_EQ(bottle.number, 2);
    EXPECT_FALSE(Shop().listBuretStyleInfos[1].IsLock);
    EXPECT_EQ(Shop().currentBuretStyleInfo, &Shop().listBuretStyleInfos[1]);
}

TEST_F(HomeScene, UnlockingASkinTheCatalogueDoesNotHoldChangesNothing) {
    OpenMenu();
    const auto* current = Shop().currentBallStyleInfo;
    // Valid IDs run from 1 to the catalogue's size, so 0 and size + 1 are the nearest values
    // outside on either side.
    const int outside = static_cast<int>(Shop().listBallStyleInfos.size()) + 1;
    for (int id : {0, outside}) {
        log.Clear();
        Board().UnLockBallStyle(nullptr, false, id);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no ball skin")) << id;
        EXPECT_EQ(Shop().currentBallStyleInfo, current);
    }
}

TEST_F(HomeScene, SnowFallsFromTheSixteenthOfDecemberToTheSixteenthOfJanuary) {
    // Each edge is tested from both sides. Snow starts at midnight on 16 December and still falls
    // at midnight on 16 January, but not a minute later, so the last date counts only for its
    // first instant.
    const struct {
        local_seconds when;
        bool snow;
    } cases[] = {
        {local_days{2020y / December / 15} + 23h + 59min, false},
        {local_days{2020y / December / 16}, true},
        {local_days{2021y / January / 16}, true},
        {local_days{2021y / January / 16} + 1min, false},
    };
    OpenMenu();
    for (const auto& c : cases) {
        // The clock moves while the home screen is showing; the trip to the level select and back
        // is what makes it look at the date again.
        SetLocalTime(c.when);
        // The home screen looks again each time it comes back.
        TapOnTop("Main/BtnLevels");
        Step();
        Menu().Back(false);
        Step();
        EXPECT_EQ(Manager().snowFX->ActiveSelf(), c.snow) << c.when.time_since_epoch().count();
    }
}

TEST_F(HomeScene, TheBackgroundDimsWhileAnotherScreenCoversTheHomeScreen) {
    OpenMenu();
    UI::MainBGManager& background = *UI::MainBGManager::Ins();
    TapOnTop("Main/BtnLevels");
    Step();
    EXPECT_FLOAT_EQ(background.flower->GetColor().a, 0.58f);
    EXPECT_FLOAT_EQ(background.word->GetColor().a, 0.58f);
    // These pieces are switched off outright, while the flower and the word stay visible at
    // reduced opacity.
    for (const auto& piece : background.hide) EXPECT_FALSE(piece->ActiveSelf());

    Menu().Back(false);
    Step();
    // Coming back has to undo both effects, the fading and the hiding.
    EXPECT_FLOAT_EQ(background.flower->GetColor().a, 1);
    for (const auto& piece : background.hide) EXPECT_TRUE(piece->ActiveSelf());
}

}  // namespace
