// Restart, next level and the debug jump: each board starts clean, whatever the last one left in
// the pools, the lists, the undo stack or the clock; a win still on its way is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

using TestSupport::Position;

class LevelChangeTest : public TestSupport::BoardFixture {
protected:
    int wins = 0;
    std::vector<std::string> sounds;

    LevelChangeTest() {
        manager->Link.Win.Show = [this] { ++wins; };
        manager->Link.Sound.PlaySfx = [this](std::string_view clip) { sounds.emplace_back(clip); };
    }

    // The level's position as the table gives it, empty bottles included.
    Position PositionOf(int level) const {
        const auto record = Levels().GetLevelData(level);
        Position position;
        for (const auto& info : record->InfoList) position.push_back(info.InfoList);
        position.resize(record->BottleCount);
        return position;
    }

    // Bottles and balls anywhere under the scene, and those handed out (active).
    template <typename T>
    std::pair<int, int> Instances() const {
        const auto all = scene->GetComponentsInChildren<T>(true);
        int active = 0;
        for (const T* item : all) active += item->GetNode()->ActiveInHierarchy();
        return {static_cast<int>(all.size()), active};
    }

    // The board holds exactly `level`'s position, with nothing else handed out from the pools.
    void ExpectFreshBoard(int level) {
        const Position position = PositionOf(level);
        EXPECT_EQ(Stacks(), position);
        int balls = 0;
        for (const auto& codes : position) balls += static_cast<int>(codes.size());
        EXPECT_EQ(manager->ballsList.size(), static_cast<std::size_t>(balls));
        EXPECT_EQ(Instances<Bottle>().second, static_cast<int>(position.size()));
        EXPECT_EQ(Instances<Ball>().second, balls);
        EXPECT_TRUE(CommandManager::Ins()->Empty());
        EXPECT_EQ(manager->selectedBottle.Get(), nullptr);
        EXPECT_FALSE(manager->isGet);
        EXPECT_FLOAT_EQ(Levels().LeftOverTime, GameClient::LevelModule::LEVEL_TIME);
        for (const auto& bottle : manager->bottlesList) {
            EXPECT_FALSE(bottle->isPlayerFX);
            EXPECT_EQ(bottle->numberBallBefore, 0);
            EXPECT_FALSE(bottle->ArrowLight->GetNode()->ActiveSelf());
        }
    }

    // A move from the first bottle that can give into the first one that takes its ball.
    void PlayAMove() {
        for (const auto& from : manager->bottlesList) {
            Ball* top = from->TopBall();
            if (!top || from->State == BottleState::Finish) continue;
            for (const auto& to : manager->bottlesList) {
                if (to.Get() == from.Get() || !to->CanMoveTo(*top)) continue;
                Tap({from->number, to->number});
                return;
            }
        }
        FAIL() << "no move on the board";
    }
};

TEST_F(LevelChangeTest, RestartPlaysTheSameLevelFromItsStart) {
    TestSupport::EventCounter onWin(GameClient::GameModule::EventOnWin);
    TestSupport::EventCounter refreshProp(GameClient::GameModule::EventRefreshProp);
    BuildLevel(12);
    const auto made = Instances<Bottle>().first;
    PlayAMove();
    PlayAMove();
    ASSERT_TRUE(manager->AddEmptyBottle(1));
    manager->isGet = true;
    Tap({1});
    Levels().LeftOverTime = 40;

    manager->RestartGame();
    Settle();
    ExpectFreshBoard(12);
    EXPECT_EQ(onWin.count, 1);
    EXPECT_EQ(refreshProp.count, 1);
    // The extra bottle's instance waits in its pool; no new ones were made.
    EXPECT_EQ(Instances<Bottle>().first, made + 1);
}

TEST_F(LevelChangeTest, NextLevelBuildsTheFollowingOneAndTheLastLevelIsPlayedAgain) {
    for (int level : {20, 999, 1000}) {
        SCOPED_TRACE(level);
        Levels().SetUnlockedLevel(level);
        BuildLevel(level);
        PlayAMove();
        const int next = std::min(level + 1, 1000);
        manager->LoadNextLevel();
        EXPECT_EQ(Levels().NowLevel(), next);
        Settle();
        ExpectFreshBoard(next);
    }
}

TEST_F(LevelChangeTest, ANewBoardNeverWinsOnWhatTheLastOneLeft) {
    // The next board starts with a sorted bottle, and the pooled bottles it is built from were
    // the finished and empty ones of the board just won.
    PutLevel({{4, 4, 4, 4}, {5, 6, 5, 6}, {6, 5, 6, 5}}, 3, 2);
    BuildBoard({{1, 1, 1}, {1}, {2, 2, 2, 2}, {3, 3, 3, 3}}, 5, 1);
    Tap({2, 1});
    Settle();
    ASSERT_EQ(wins, 1);
    const int bank = client->Game->AddBankMoneyNum();
    sounds.clear();

    manager->LoadNextLevel();
    Settle();
    EXPECT_EQ(Levels().NowLevel(), 2);
    EXPECT_EQ(wins, 1);
    // The sorted bottle of the new board celebrates for itself, once.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "GameWin"), 1);
    EXPECT_GT(client->Game->AddBankMoneyNum(), bank);
    EXPECT_FLOAT_EQ(Levels().LeftOverTime, GameClient::LevelModule::LEVEL_TIME);
}

TEST_F(LevelChangeTest, AWinStillOnItsWayIsKeptButItsDialogGoesWithItsBoard) {
    Levels().SetUnlockedLevel(1);
    Levels().dicLevelInfo.at(1).StarsCount = 0;
    BuildBoard({{1, 1, 1}, {1}}, 2);
    Levels().LeftOverTime = 80;
    Tap({2, 1});
    Step(20, 1.0f / 60);  // the dialog is due a second after the win
    manager->RestartGame();
    Settle();
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Levels().UnlockedLevel(), 2);
    EXPECT_EQ(Levels().dicLevelInfo.at(1).StarsCount, 3);
    EXPECT_EQ(SavedDocument()["ModLevel"]["UnlockMaxLevel"]->OptInt(-1), 2);
}

TEST_F(LevelChangeTest, AnUndoTutorialStillWaitingForItsMoveGoesWithItsBoard) {
    std::vector<int> pointedAt;
    manager->Link.Level.PlayPronGuide = [&pointedAt](int prop) { pointedAt.push_back(prop); };
    client->Config.back_rune_unlock = 12;
    client->Config.transform_rune_unlock = client->Config.seek_rune_unlock = 900;
    Levels().SetUnlockedLevel(13);
    BuildLevel(12);
    manager->LoadNextLevel();
    PlayAMove();
    Settle();
    EXPECT_TRUE(pointedAt.empty()) << "the finger pointed at the undo on another level";

    BuildLevel(12);
    PlayAMove();
    Settle();
    EXPECT_EQ(pointedAt, std::vector<int>{1});
}

TEST_F(LevelChangeTest, TheClockBonusOfTheLastBoardDoesNotReachTheNewClock) {
    BuildBoard({{1, 1, 1}, {2, 1}, {2, 2, 2}}, 4);
    Levels().LeftOverTime = 40;
    Tap({2, 1});  // completes bottle 1: the clock runs towards 60 s
    ASSERT_FLOAT_EQ(BottleAt(1).value, 60);
    manager->RestartGame();

    Settle();
    EXPECT_FLOAT_EQ(Levels().LeftOverTime, GameClient::LevelModule::LEVEL_TIME);
}

TEST_F(LevelChangeTest, TheDebugJumpUnlocksAndPlaysTheLevelAfterTheOneAsked) {
    TestSupport::EventCounter title(GameClient::GameModule::EventOnLevelTitle);
    Levels().SetUnlockedLevel(3);
    BuildLevel(3);
    manager->UnlockLevel(30);
    EXPECT_EQ(Levels().NowLevel(), 31);
    EXPECT_EQ(Levels().UnlockedLevel(), 31);
    EXPECT_EQ(title.count, 1);
    ExpectFreshBoard(31);

    // Nothing past the last level, and nothing backwards.
    manager->UnlockLevel(1000);
    manager->UnlockLevel(10);
    EXPECT_EQ(Levels().NowLevel(), 31);
    EXPECT_EQ(title.count, 1);
}

TEST_F(LevelChangeTest, ALevelTheBoardCannotHoldIsRefused) {
    const std::vector<Position> unfit = {
        {{1, 1, 2, 2, 1}},  // five balls in a bottle
        {{1, 9, 1, 1}},     // no colour 9
    };
    for (const Position& position : unfit) {
        BuildBoard(position, 2);
        EXPECT_TRUE(manager->bottlesList.empty());
    }
    BuildBoard({{1}}, 19);
    EXPECT_TRUE(manager->bottlesList.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "does not fit the board: 19 bottles"));
}

}  // namespace
}  // namespace Game
