// The win sequence: stars that never fall, the unlock of the next level only from the newest one,
// the progress reward, the win dialog a second later, the review prompt once, and the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

class WinTest : public TestSupport::BoardFixture {
protected:
    int wins = 0;

    WinTest() {
        manager->Link.Win.Show = [this] { ++wins; };
    }

    // Plays level `level`, one move from won, with `timeLeft` on the clock.
    void WinLevel(int level, float timeLeft) {
        BuildBoard({{1, 1, 1}, {1}}, 2, level);
        Levels().LeftOverTime = timeLeft;
        Tap({2, 1});
    }
};

TEST_F(WinTest, WinSequence) {
    struct Case {
        const char* name;
        int unlocked, now;
        float timeLeft;
        int starsBefore;
        int unlockedAfter, starsAfter;
        int progressMin, progressMax;
    };
    const std::vector<Case> cases = {
        {"the newest level unlocks the next", 7, 7, 75, 0, 8, 3, 10, 20},
        {"a replay keeps its stars and unlocks nothing", 7, 3, 30, 3, 7, 3, 1, 2},
        {"a replay may raise its stars", 7, 3, 55, 1, 7, 2, 1, 2},
        {"no star for a slow win", 9, 9, 20, 0, 10, 0, 10, 20},
        {"the last level unlocks nothing after it", 1000, 1000, 71, 0, 1000, 3, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wins = 0;
        Levels().SetUnlockedLevel(c.unlocked);
        Levels().dicLevelInfo.at(c.now).StarsCount = c.starsBefore;
        WinLevel(c.now, c.timeLeft);

        Step(54, 1.0f / 60);  // 0.9 s: the dialog waits a second
        EXPECT_EQ(wins, 0);
        Step(12, 1.0f / 60);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(Levels().UnlockedLevel(), c.unlockedAfter);
        EXPECT_EQ(Levels().dicLevelInfo.at(c.now).StarsCount, c.starsAfter);
        const int progress = client->Game->AddProgressNum();
        EXPECT_GE(progress, c.progressMin);
        EXPECT_LE(progress, c.progressMax);
        for (const auto& bottle : manager->bottlesList) EXPECT_FALSE(bottle->isPlayerFX);

        const auto saved = SavedDocument()["ModLevel"];
        EXPECT_EQ(saved["UnlockMaxLevel"]->OptInt(-1), c.unlockedAfter);
        EXPECT_EQ(saved["LevelInfo"][std::to_string(c.now)]["Stars"]->OptInt(-1), c.starsAfter);
    }
}

TEST_F(WinTest, TheReviewIsAskedForOnceOnALevelThatIsAMultipleOfRateOpen) {
    client->Config.rate_open = 5;
    client->Config.SupportReview = true;
    for (int level : {4, 5, 10, 15}) {
        Levels().SetUnlockedLevel(level);
        WinLevel(level, 80);
        Step(70, 1.0f / 60);
        EXPECT_EQ(host->CountOf("review"), level >= 5 ? 1 : 0) << "level " << level;
    }
    EXPECT_TRUE(client->Game->IsAlreadyPraise);
}

TEST_F(WinTest, TheClockStandsFromTheWinningMoveSoTheStarsStayThoseOfTheWin) {
    Levels().SetUnlockedLevel(6);
    Levels().IsLevelStart = true;
    WinLevel(6, 60);
    const float atWin = Levels().LeftOverTime;
    Step(180, 1.0f / 60);  // the dialog's wait and its stars, and the winning bottle's time bonus
    EXPECT_FALSE(Levels().IsLevelStart);
    EXPECT_NEAR(Levels().LeftOverTime, atWin, 0.5f)
        << "the bonus or the countdown reached a won level's clock";
    EXPECT_EQ(Levels().GetStars(), Levels().dicLevelInfo.at(6).StarsCount);
}

TEST_F(WinTest, NoReviewWhenRateOpenIsZero) {
    client->Config.rate_open = 0;
    WinLevel(10, 80);
    Step(70, 1.0f / 60);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(host->CountOf("review"), 0);
}

}  // namespace
}  // namespace Game
