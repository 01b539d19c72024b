// The ball, bottle and effect pools: templates loaded once, instances placed and reused, effects
// back in their pool after their time.
#include <gtest/gtest.h>

#include "game/pools/AutoDespawn.h"
#include "tests/game/support/BoardFixture.h"

namespace Game {
namespace {

class PoolsTest : public TestSupport::BoardFixture {};

TEST_F(PoolsTest, InstancesAreMadeOnceFromATemplateLoadedOnceAndPlacedUnderTheirParent) {
    BallManager& balls = *BallManager::Ins();
    Engine::Node* parent = Engine::Node::Create("Parent", scene);
    parent->SetLocalPosition({100, 50, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalEulerAngles({0, 0, 30});

    Engine::Node* first = balls.InitBall("Prefabs/Ball", {10, 20, 0}, parent);
    Engine::Node* second = balls.InitBall("Prefabs/Ball", {}, nullptr);
    EXPECT_EQ(balls.Prefabs().Size(), 1u);
    EXPECT_EQ(balls.Prefabs().Get("Prefabs/Ball"), balls.Prefabs().Get("Prefabs/Ball"));
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->WorldPosition(), Engine::Vector3(10, 20, 0));
    EXPECT_EQ(first->LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(first->LocalEulerAngles(), Engine::Vector3());

    // A ball handed out again comes back as it was parked: not ready, not moving.
    Ball& ball = *first->GetComponent<Ball>();
    ball.Init(3);
    ball.MoveTo({0, 300, 0});
    balls.DeSpawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    Engine::Node* again = balls.InitBall("Prefabs/Ball", {}, parent);
    EXPECT_EQ(again, first);
    EXPECT_EQ(ball.ballState, BallState::Init);
    EXPECT_FALSE(ball.moveTween.IsActive());
}

TEST_F(PoolsTest, AnEffectReturnsToItsPoolAfterItsTimeAndIsPlayedAgainFromThere) {
    EffectManager& effects = *EffectManager::Ins();
    // Loaded when the manager was made.
    EXPECT_EQ(effects.Prefabs().Size(), 1u);

    Engine::Node* effect = effects.PlayEffect("Effect_GameWin", {40, 60, 0}, nullptr);
    EXPECT_EQ(effects.Prefabs().Size(), 1u);
    EXPECT_EQ(effect->WorldPosition(), Engine::Vector3(40, 60, 0));
    ASSERT_FLOAT_EQ(effect->GetComponent<AutoDespawn>()->destroyTime, 1);
    Step(55, 1.0f / 60);
    EXPECT_TRUE(effect->ActiveSelf());
    Step(10, 1.0f / 60);
    EXPECT_FALSE(effect->ActiveSelf());

    Engine::Node* parent = Engine::Node::Create("Parent", scene);
    parent->SetLocalPosition({500, 0, 0});
    EXPECT_EQ(effects.PlayEffect("Effect_GameWin", {5, 6, 0}, parent), effect);
    EXPECT_EQ(effect->Parent(), parent);
    EXPECT_EQ(effect->LocalPosition(), Engine::Vector3(5, 6, 0));
}

TEST_F(PoolsTest, AnUnknownTemplateIsAnError) {
    EXPECT_THROW(BottleManager::Ins()->InitBottle("Prefabs/NoSuchThing", {}, nullptr),
                 std::runtime_error);
}

}  // namespace
}  // namespace Game
