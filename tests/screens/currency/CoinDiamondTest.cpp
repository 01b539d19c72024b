// The coin counter on its packaged template, placed on the launcher's screen: it follows the
// purse, and currency pieces fly from a point into it and are gone after a second, or at once
// when the counter goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "net/resources/UResources.h"
#include "screens/currency/CoinDiamond.h"
#include "screens/home/ModMenu.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using GameClient::CurrencyType;
using UI::CoinDiamond;

class CoinDiamondTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override { OpenMenu(); }

    GameClient::GameModule& Purse() { return *GameClient::Client::Ins()->Game; }

    // A counter from the packaged template on the launcher's canvas, started.
    CoinDiamond& Place() {
        const auto layout =
            KPlugin::Update::UResources::Load<Engine::Template>(CoinDiamond::PrefabName);
        if (!layout) throw std::logic_error("no \"UI/CoinDiamond\"");
        Engine::Node* node = Engine::Instantiate(*layout, Menu().GetNode());
        Step();
        return *node->GetComponent<CoinDiamond>();
    }

    // The pieces in the air, on the tip layer.
    std::vector<Engine::Node*> Pieces(const std::string& name = "Eff_Coin") {
        std::vector<Engine::Node*> pieces;
        for (Engine::Node* child : UI::ModTip::Ins()->GetNode()->Children())
            if (child->Name() == name && !child->IsDestroyed()) pieces.push_back(child);
        return pieces;
    }
};

TEST_F(CoinDiamondTest, FollowsThePurseWhileEnabled) {
    Purse().SetPlayerGold(320);
    const CoinDiamond* first = CoinDiamond::Ins();
    ASSERT_NE(first, nullptr) << "the home screen shows the purse";
    CoinDiamond& counter = Place();
    CoinDiamond& second = Place();
    EXPECT_EQ(CoinDiamond::Ins(), first) << "the first counter stays the instance";
    EXPECT_EQ(counter.txtCoin->GetText(), "320") << "refreshed when started";

    Purse().SetPlayerGold(1234);
    EXPECT_EQ(counter.txtCoin->GetText(), "1234");
    EXPECT_EQ(second.txtCoin->GetText(), "1234") << "every enabled counter follows";

    second.GetNode()->SetActive(false);
    Purse().SetPlayerGold(99);
    second.GetNode()->SetActive(true);
    EXPECT_EQ(second.txtCoin->GetText(), "1234") << "a hidden counter missed the change";
    Purse().SetPlayerGold(100);
    EXPECT_EQ(second.txtCoin->GetText(), "100") << "and catches up with the next one";
}

TEST_F(CoinDiamondTest, PiecesFlyIntoTheCounterInOneSecondAndVanish) {
    CoinDiamond& counter = Place();
    const Engine::Vector3 target = counter.trsCoin->WorldPosition();
    const Engine::Vector3 spawn{target.x + 300, target.y - 900, 0};
    counter.GetCurrencyEff(spawn, CurrencyType::Coin);
    const std::vector<Engine::Node*> pieces = Pieces();
    ASSERT_GE(pieces.size(), 3u);
    ASSERT_LE(pieces.size(), 9u);
    for (Engine::Node* piece : pieces) EXPECT_EQ(piece->WorldPosition(), spawn);

    // Half way in time the path has only just turned at its bend near the start.
    Advance(0.5);
    ASSERT_EQ(Pieces().size(), pieces.size());
    for (Engine::Node* piece : pieces)
        EXPECT_LT(piece->WorldPosition().y, spawn.y + 300) << "still low";
    // Within a few percent of the 950 px way just before the second is up.
    Advance(0.47);
    for (Engine::Node* piece : Pieces()) {
        const Engine::Vector3 at = piece->WorldPosition();
        EXPECT_NEAR(at.x, target.x, 40);
        EXPECT_NEAR(at.y, target.y, 40);
    }
    Advance(0.08);
    EXPECT_TRUE(Pieces().empty()) << "every piece is gone after its second";
}

TEST_F(CoinDiamondTest, EachGrantSendsThreeToNinePieces) {
    CoinDiamond& counter = Place();
    std::set<std::size_t> counts;
    for (int grant = 0; grant < 60; ++grant) {
        counter.GetCurrencyEff({0, 0, 0}, CurrencyType::Coin);
        counts.insert(Pieces().size());
        Advance(1.1);
    }
    EXPECT_EQ(*counts.begin(), 3u);
    EXPECT_EQ(*counts.rbegin(), 9u);
}

TEST_F(CoinDiamondTest, DiamondsFlyToTheirOwnTarget) {
    CoinDiamond& counter = Place();
    counter.GetCurrencyEff({0, 0, 0}, CurrencyType::Diamond);
    EXPECT_TRUE(Pieces("Eff_Diamond").empty()) << "the packaged counter shows no diamonds";

    Engine::Node* diamond = Engine::Node::Create("Diamond", counter.GetNode());
    diamond->SetWorldPosition({200, 700, 0});
    counter.trsDiamond = diamond;
    counter.GetCurrencyEff({0, 0, 0}, CurrencyType::Diamond);
    EXPECT_FALSE(Pieces("Eff_Diamond").empty());
    EXPECT_TRUE(Pieces("Eff_Coin").empty());
    Advance(0.97);
    for (Engine::Node* piece : Pieces("Eff_Diamond"))
        EXPECT_NEAR(piece->WorldPosition().x, 200, 25);
}

// Pieces in the air when their counter goes, or when every tween is killed, must not stay behind.
struct CleanupCase {
    const char* name;
    void (*end)(CoinDiamond&);
};

void PrintTo(const CleanupCase& c, std::ostream* out) { *out << c.name; }

class PiecesCleanup : public CoinDiamondTest, public ::testing::WithParamInterface<CleanupCase> {};

TEST_P(PiecesCleanup, NoPieceOutlivesItsFlight) {
    CoinDiamond& counter = Place();
    counter.GetCurrencyEff({0, 0, 0}, CurrencyType::Coin);
    Advance(0.3);
    ASSERT_FALSE(Pieces().empty());
    GetParam().end(counter);
    Step(2);
    EXPECT_TRUE(Pieces().empty());
    Advance(2);
    EXPECT_TRUE(Pieces().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Counter, PiecesCleanup,
    ::testing::Values(
        CleanupCase{"CounterHidden", [](CoinDiamond& c) { c.GetNode()->SetActive(false); }},
        CleanupCase{"CounterDestroyed", [](CoinDiamond& c) { Engine::Destroy(c.GetNode()); }},
        CleanupCase{"EveryTweenKilled", [](CoinDiamond&) { Engine::Tweens::KillAll(); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
