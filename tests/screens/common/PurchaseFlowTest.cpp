// Buying through the shared purchase steps with the desktop host as the store: what each answer
// grants, which tip the player sees and how many screens are left on the stack, and a store that
// takes longer than the player may be kept waiting.
#include <gtest/gtest.h>

#include <string>

#include "client/modules/GameModule.h"
#include "foundation/json/JObject.h"
#include "platform/pay/KGamePayOrder.h"
#include "screens/common/DialogStack.h"
#include "screens/common/GameHold.h"
#include "screens/common/PurchaseFlow.h"
#include "screens/tips/WaitingDialog.h"
#include "tests/screens/support/ScreenFixture.h"

namespace TestSupport {
namespace {

using Host::Outcome;
using KPlugin::Data::Json::JObject;

constexpr int COINS = 500;

class PurchaseFlowTest : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenMenu());
        ASSERT_TRUE(UI::DialogStack::Overlay("UI/SettingDialog"));
        Step();
        before = Groups();
        gold = Purse().PlayerGold();
    }

    // A product sold without the service, as a packaged offline list would give it.
    static GameClient::IAPProduct Coins() {
        const auto order = JObject::Parse(R"({"id": 7, "name": "Coins", "storeID": "coins.500",
            "payload": [[1001, )" + std::to_string(COINS) +
                                          "]]}");
        return {KPlugin::KGameCenter::KGamePayOrder(*order, true), "test"};
    }

    UI::PurchaseFlow::Steps Counted() {
        UI::PurchaseFlow::Steps steps;
        steps.beforeGrant = [this] { ++beforeGrants; };
        steps.followUp = [this](const auto&) {
            ++followUps;
            EXPECT_EQ(Purse().PlayerGold(), gold + COINS) << "the follow-up ran before the grant";
        };
        return steps;
    }

    int Groups() {
        int groups = 0;
        for (const auto& page : Menu().Pages()) groups += static_cast<int>(page.Groups.size());
        return groups;
    }
    bool Waiting() {
        const UI::WaitingDialog* waiting = UI::WaitingDialog::Ins();
        return waiting && waiting->GetNode()->ActiveInHierarchy();
    }
    GameClient::GameModule& Purse() { return *GameClient::Client::Ins()->Game; }

    int before = 0;
    int gold = 0;
    int beforeGrants = 0;
    int followUps = 0;
};

struct AnswerCase {
    const char* name;
    Outcome outcome;
    bool bought;
};

class PurchaseAnswerTest : public PurchaseFlowTest,
                           public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PurchaseAnswerTest, ThePlayerIsTakenBackAsFarAsTheAnswerSays) {
    const AnswerCase& c = GetParam();
    host->Settings().order = c.outcome;
    host->Settings().answerSeconds = 1;
    UI::PurchaseFlow::Buy(Coins(), Counted());
    Step();
    EXPECT_TRUE(Waiting());
    Advance(1.1);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Purse().PlayerGold(), gold + (c.bought ? COINS : 0));
    EXPECT_EQ(beforeGrants, c.bought ? 1 : 0);
    EXPECT_EQ(followUps, c.bought ? 1 : 0);
    EXPECT_EQ(Groups(), c.bought ? before - 1 : before)
        << "the dialog that bought closes only on a sale";
    if (!c.bought) {
        EXPECT_EQ(LastTip(), Text("GAMEUI_SHOPITEM_BTNCONSUMABLE"));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, PurchaseAnswerTest,
                         ::testing::Values(AnswerCase{"Paid", Outcome::Succeed, true},
                                           AnswerCase{"Refused", Outcome::Fail, false},
                                           AnswerCase{"Cancelled", Outcome::Cancel, false}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(PurchaseFlowTest, AShopThatStaysOpenOnlyLosesItsWaitingIndicator) {
    UI::PurchaseFlow::Steps steps = Counted();
    steps.closeDialog = false;
    UI::PurchaseFlow::Buy(Coins(), std::move(steps));
    Step();
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(Groups(), before);
    EXPECT_FALSE(Waiting());
}

TEST_F(PurchaseFlowTest, AStoreThatNeverAnswersReleasesThePlayerAfterAMinuteEvenWithTimeStopped) {
    host->Settings().order = Outcome::Never;
    UI::GameHold frozen{UI::GameHold::Stops::Time};
    frozen.Take();
    UI::PurchaseFlow::Buy(Coins(), Counted());
    Advance(UI::PurchaseFlow::ANSWER_TIMEOUT_SECONDS - 1);
    EXPECT_TRUE(Waiting());
    Advance(1.1);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Groups(), before) << "the dialog that bought stays for the player to close";
    EXPECT_EQ(LastTip(), Text(UI::PurchaseFlow::PENDING_TIP));
}

TEST_F(PurchaseFlowTest, ALateAnswerStillGrantsButClosesNothing) {
    host->Settings().answerSeconds = UI::PurchaseFlow::ANSWER_TIMEOUT_SECONDS + 10;
    UI::PurchaseFlow::Buy(Coins(), Counted());
    Advance(UI::PurchaseFlow::ANSWER_TIMEOUT_SECONDS + 1);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Purse().PlayerGold(), gold);
    Advance(10);
    EXPECT_EQ(Purse().PlayerGold(), gold + COINS);
    EXPECT_EQ(beforeGrants, 1);
    EXPECT_EQ(followUps, 0) << "the follow-up belongs to a screen the player may have left";
    EXPECT_EQ(Groups(), before);
}

}  // namespace
}  // namespace TestSupport
