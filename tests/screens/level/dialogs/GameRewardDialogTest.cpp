// The reward card: the view of each kind of reward, the card turning to its front, and what
// confirming does with and without the opener's callback.
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "screens/level/dialogs/GameRewardDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace UI {
namespace {

// Rewards are opened directly through Show instead of being earned in play, so each test picks the
// kind and the amount or style id itself.
class GameRewardDialogTest : public TestSupport::LevelDialogFixture {
protected:
    // An omitted callback and a nullptr both arrive as an empty function, which is how the case
    // without a callback is made.
    GameRewardDialog& ShowReward(UnLokcItem item, std::function<void()> callback = {}) {
        GameRewardDialog::Show(item, std::move(callback));
        Step();
        GameRewardDialog* dialog = Top<GameRewardDialog>();
        if (!dialog) throw std::logic_error("the reward dialog did not open");
        return *dialog;
    }

    // Reads direct children in their order, and expects each to carry a UiImage. Order and count
    // both matter, since the result is compared as a whole vector.
    static std::vector<std::string> SpritesUnder(const Engine::Node& view) {
        std::vector<std::string> sprites;
        for (int k = 0; k < view.ChildCount(); ++k)
            sprites.push_back(view.Child(k)->GetComponent<Engine::UiImage>()->SpriteName());
        return sprites;
    }
};

TEST_F(GameRewardDialogTest, EachKindShowsItsOwnViewOnItsBackground) {
    struct Case {
        UnLokcItem item;
        const char* background;
        const char* view;
        std::vector<std::string> sprites;
    };
    // For the styles, the id becomes part of the sprite name: ball 3 gives Style3_Ball1 to
    // Style3_Ball3, and burst 2 shows one sprite twice. An empty list skips the sprite check.
    const Case cases[] = {
        {{UnlockType::Coin, 57}, "itemBG1", "coinItem", {}},
        {{UnlockType::Ball, 3},
         "itemBG1",
         "ballItem",
         {"Style3_Ball1", "Style3_Ball2", "Style3_Ball3"}},
        {{UnlockType::Burst, 2}, "itemBG2", "burstItem", {"Style2_buret", "Style2_buret"}},
        {{UnlockType::WallPaper, 4}, "itemBG2", "wallPaperItem", {"Style4_WallPaper_shop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        GameRewardDialog& dialog = ShowReward(c.item);
        const std::pair<const char*, Engine::Node*> views[] = {
            {"itemBG1", dialog.itemBG1.Get()},     {"itemBG2", dialog.itemBG2.Get()},
            {"coinItem", dialog.coinItem.Get()},   {"ballItem", dialog.ballItem.Get()},
            {"burstItem", dialog.burstItem.Get()}, {"wallPaperItem", dialog.wallPaperItem.Get()},
        };
        // All six nodes are checked, so a view wrongly left visible fails too. For coins, itemBG1
        // and coinItem must be active and the other four hidden.
        for (const auto& [name, view] : views) {
            const bool expected = std::string(name) == c.background || std::string(name) == c.view;
            EXPECT_EQ(view->ActiveSelf(), expected) << name;
            if (expected && !c.sprites.empty() && std::string(name) == c.view) {
                EXPECT_EQ(SpritesUnder(*view), c.sprites);
            }
        }
        if (c.item.type == UnlockType::Coin) {
            EXPECT_EQ(dialog.coinText->GetText(), "57");
        }
        Menu().Back(false);
    }
}

TEST_F(GameRewardDialogTest, TheCardTurnsToItsFrontAfterThePop) {
    GameRewardDialog& dialog = ShowReward({UnlockType::Coin, 5});
    Engine::Node& front = *dialog.card->mFront;
    Engine::Node& back = *dialog.card->mBack;
    EXPECT_FLOAT_EQ(back.LocalEulerAngles().y, 0) << "the card starts on its back";
    // Long enough for both the pop and the turn to finish. At 90 degrees the back is edge-on and
    // so out of sight, while the front faces the player at 0.
    Advance(1.5);
    EXPECT_FLOAT_EQ(front.LocalEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(back.LocalEulerAngles().y, 90);
}

TEST_F(GameRewardDialogTest, ConfirmingSpendsTheChestRunsTheCallbackOnceAndCloses) {
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "with a callback" : "without one");
        // Filled before each round, so the 0 expected later can only come from confirming.
        Game().SetProGressBarNum(100);
        int calls = 0;
        // Taken before the card opens; finding the same node on top afterwards shows that exactly
        // the card was closed.
        Engine::Node* below = TopScreen();
        // The lambda is wrapped in std::function because a bare lambda and nullptr have no common
        // type for the conditional operator.
        ShowReward({UnlockType::Ball, 2},
                   withCallback ? std::function<void()>([&calls] { ++calls; }) : nullptr);
        TapOnTop("Panel/ConfirmBtn");
        Step();
        EXPECT_EQ(Game().ProGressBarNum(), 0);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        EXPECT_EQ(TopScreen(), below) << "confirming closed more than the dialog";
    }
}

}  // namespace
}  // namespace UI
