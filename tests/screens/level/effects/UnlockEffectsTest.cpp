// The reward effects: the unlock question and what it tells the shop, the card's two half turns,
// and the two gift movements.
#include <gtest/gtest.h>

#include "client/localization/LocalizedUtil.h"
#include "engine/core/World.h"
#include "screens/level/effects/CardTurnOver.h"
#include "screens/level/effects/GiftFloat.h"
#include "screens/level/effects/GiftMove.h"
#include "screens/level/effects/UnlockItemDialog.h"
#include "tests/screens/level/dialogs/LevelDialogFixture.h"

namespace UI {
namespace {

using KPlugin::Localization::LocalizedUtil;

// Checks the question asked before an unlock, then a card turn and two gift movements on bare
// nodes built in the tests. Buying is split in two: the dialog compares the coins with the price
// and raises the shop's refresh event, but leaves the purse as it was. The movement tests wire up
// the nodes a component needs before its first frame, then let time or frames pass and read the
// positions.
class UnlockEffectsTest : public TestSupport::LevelDialogFixture {};

TEST_F(UnlockEffectsTest, BuyingNeedsTheWholePriceAndLeavesTheChargeToTheShop) {
    struct Case {
        int gold;
        bool bought;
        const char* priceText;
    };
    // 300 coins equal the price and are enough; 299 is one short, which turns the price red and
    // refuses the purchase.
    for (const Case& c : {Case{300, true, "300"}, Case{299, false, "<color=red>300</color>"}}) {
        SCOPED_TRACE(c.gold);
        std::vector<GameClient::EventArgs> heard;
        // The handler writes into this pass's `heard`, which is why it is registered anew for each
        // case.
        const auto token = GameClient::GameModule::EventRefreshShopBallItem.Register(
            [&heard](const GameClient::ClientEvent&, const GameClient::EventArgs& args) {
                heard.push_back(args);
            });
        Game().SetPlayerGold(c.gold);
        // The list is compared as a whole below, so tips from before this case must go.
        tips.clear();
        UnlockItemDialog::Show(300, 2, UnlockType::Ball);
        Step();
        UnlockItemDialog& dialog = *Top<UnlockItemDialog>();
        EXPECT_EQ(dialog.coinNum->GetText(), c.priceText);
        // The question depends on the type: a ball uses the text ending in 1, a wallpaper the one
        // ending in 3.
        EXPECT_EQ(dialog.info->GetText(), LocalizedUtil::T("UnLockItemDialog_IsUnlockItem1"));
        TapOnTop("Panel/BtnBuy");
        Step();

        // Holds for the successful purchase too: the purse still has 300 afterwards.
        EXPECT_EQ(Game().PlayerGold(), c.gold) << "the dialog charged coins itself";
        EXPECT_EQ(Top<UnlockItemDialog>() == nullptr, c.bought);
        // Stops the test on a wrong count, since heard[0] is read next.
        ASSERT_EQ(heard.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            // The event passes on the first two arguments of Show in the same order, price first.
            EXPECT_EQ(std::any_cast<int>(heard[0].at(0)), 300);
            EXPECT_EQ(std::any_cast<int>(heard[0].at(1)), 2);
        } else {
            EXPECT_EQ(tips, std::vector<std::string>{LocalizedUtil::T("ShopDiaLog_Tips")});
            // A refused purchase leaves the dialog open, so the test closes it.
            Menu().Back(false);
        }
        // The handler refers to a list that ends with this pass, so it is removed first.
        GameClient::GameModule::EventRefreshShopBallItem.Remove(token);
    }
}

TEST_F(UnlockEffectsTest, AFreeStyleLeavesThePriceAsTheLayoutHasIt) {
    UnlockItemDialog::Show(0, 5, UnlockType::WallPaper);
    Step();
    UnlockItemDialog& dialog = *Top<UnlockItemDialog>();
    EXPECT_EQ(dialog.coinNum->GetText(), "");
    EXPECT_EQ(dialog.info->GetText(), LocalizedUtil::T("UnLockItemDialog_IsUnlockItem3"));
}

// Builds a card by hand, a node with two faces as children, and hands both faces and the time to
// the component before its first frame. With mTime at 0.3 each half turn takes 0.3 s.
class CardTurnOverTest : public TestSupport::LevelDialogFixture {
protected:
    void SetUp() override {
        LevelDialogFixture::SetUp();
        Engine::Node* node = Engine::Node::Create("Card");
        front = Engine::Node::Create("Front", node);
        back = Engine::Node::Create("Back", node);
        card = node->AddComponent<CardTurnOver>();
        card->mFront = front;
        card->mBack = back;
        card->mTime = 0.3f;
        // The first frame puts the faces in their starting angles, front at 0 and back at 90
        // degrees, edge on.
        Step();
    }
    CardTurnOver* card = nullptr;
    Engine::Node* front = nullptr;
    Engine::Node* back = nullptr;
};

TEST_F(CardTurnOverTest, TheShownFaceTurnsAwayThenTheOtherTurnsIn) {
    EXPECT_FLOAT_EQ(front->LocalEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(back->LocalEulerAngles().y, 90);
    card->StartBack();
    // Half of the first half turn, so the front is somewhere between 0 and 90 degrees.
    Advance(0.15);
    EXPECT_TRUE(card->isActive);
    EXPECT_GT(front->LocalEulerAngles().y, 0);
    EXPECT_LT(front->LocalEulerAngles().y, 90);
    EXPECT_FLOAT_EQ(back->LocalEulerAngles().y, 90) << "both faces turn at once";
    card->StartFront();  // ignored while turning
    // 0.35 s in total, just past the first half turn.
    Advance(0.2);
    EXPECT_FLOAT_EQ(front->LocalEulerAngles().y, 90);
    // isActive covers the first half only; it is already false while the other face is still
    // turning in.
    EXPECT_FALSE(card->isActive) << "the second half should be under way";
    Advance(0.4);
    EXPECT_FLOAT_EQ(back->LocalEulerAngles().y, 0);
    EXPECT_FLOAT_EQ(front->LocalEulerAngles().y, 90) << "the ignored turn ran after all";
}

TEST_F(UnlockEffectsTest, AFloatingGiftTurnsBackAtTheEdgesAndStopReturnsItHome) {
    // The edges and the gift share this parent, so their local x values compare directly.
    Engine::Node* area = Engine::Node::Create("Area");
    Engine::Node* left = Engine::Node::Create("Left", area);
    Engine::Node* right = Engine::Node::Create("Right", area);
    left->SetLocalPosition({-10, 0, 0});
    right->SetLocalPosition({10, 0, 0});
    Engine::Node* gift = Engine::Node::Create("Gift", area);
    GiftFloat* floating = gift->AddComponent<GiftFloat>();
    floating->offset = {3, 0};
    floating->screenLeft = left;
    floating->screenRight = right;
    float leftmost = 0, rightmost = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        leftmost = std::min(leftmost, gift->LocalPosition().x);
        rightmost = std::max(rightmost, gift->LocalPosition().x);
    }
    // The gift may pass an edge by up to one offset before it turns: 10 + 3, with a little slack
    // for rounding.
    EXPECT_LE(rightmost, 13.01f);
    EXPECT_GE(leftmost, -13.01f);
    EXPECT_LT(leftmost, -9) << "it never came back from the right edge";
    floating->Stop();
    Step(30);
    // Home is x = 0, where the gift stood when the floating began.
    EXPECT_FLOAT_EQ(gift->LocalPosition().x, 0);
}

TEST_F(UnlockEffectsTest, AShownGiftReachesItsEndInTwoSecondsEvenWhileTheGameIsPaused) {
    Engine::Node* area = Engine::Node::Create("Area");
    Engine::Node* end = Engine::Node::Create("End", area);
    end->SetLocalPosition({200, 100, 0});
    Engine::Node* gift = Engine::Node::Create("Gift", area);
    // Kept inactive until the end node is set and the game is paused, so the movement starts under
    // those conditions.
    gift->SetActive(false);
    gift->AddComponent<GiftMove>()->endPos = end;
    Engine::Time().SetTimeScale(0);
    gift->SetActive(true);
    Step(60);
    EXPECT_LT(gift->WorldPosition().x, 200);
    // Together 121 frames, one more than two seconds at 60 frames a second.
    Step(61);
    EXPECT_FLOAT_EQ(gift->WorldPosition().x, 200);
    EXPECT_FLOAT_EQ(gift->WorldPosition().y, 100);
    // The scale belongs to the engine's time, not to the gift, so it is put back for whatever runs
    // next.
    Engine::Time().SetTimeScale(1);
}

}  // namespace
}  // namespace UI
