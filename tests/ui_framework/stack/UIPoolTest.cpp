// Screen instances come from the stack's pool and go back to it.
#include "tests/ui_framework/support/StackFixture.h"

namespace {

using TestSupport::StackFixture;
using Lines = std::vector<std::string>;

// Closing with Back(false) sends the instance to the pool, and the next Overlay of the same
// template has to hand back that very node.
TEST_F(StackFixture, ClosedScreenIsParkedAndReusedWithFreshCallbacks) {
    KUI::UIGroupRef first = menu->Overlay({"UI/A"});
    Engine::Ref<Engine::Node> instance(ScreenNode(first));
    menu->Back(false);
    // A parked instance is switched off and hung under the menu's own node. It cannot stay under
    // its group's container, because the container is destroyed when the group closes.
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_EQ(instance->Parent(), menu->GetNode());
    // Drops the lines of the first opening and closing, so the check at the end sees the second
    // opening alone.
    Take();

    KUI::UIGroupRef second = menu->Overlay({"UI/A"});

    EXPECT_EQ(ScreenNode(second), instance.Get());
    EXPECT_TRUE(instance->ActiveSelf());
    // "A spawned" is sent again although no new node was made: the callback marks each hand-out
    // from the pool, not construction.
    EXPECT_EQ(Take(), (Lines{"A spawned", "A show"}));
}

TEST_F(StackFixture, DestroyedOnCloseLeavesNothingParked) {
    KUI::UIGroupRef first = menu->Overlay({"UI/A"});
    Engine::Ref<Engine::Node> instance(ScreenNode(first));
    menu->Back(true);
    // The Ref turns false once its node is destroyed, so it can be tested here where a raw pointer
    // would dangle.
    EXPECT_FALSE(instance);

    KUI::UIGroupRef second = menu->Overlay({"UI/A"});
    EXPECT_NE(ScreenNode(second), nullptr);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "回收池"));
}

TEST_F(StackFixture, ParkedInstancesAreReusedOldestFirst) {
    KUI::UIPrefab prefab = KUI::UIMod::GetPrefab("UI/A");
    // The qualified name picks the pool's Spawn, which takes a prefab handle. The menu is also
    // called with a plain path, as in menu->Spawn("UI/A").
    Engine::Node* older = menu->UIPool::Spawn(prefab);
    Engine::Node* newer = menu->UIPool::Spawn(prefab);
    menu->Despawn(older, false);
    menu->Despawn(newer, false);
    menu->Despawn(newer, false);  // a second despawn is ignored
    // Two entries after three calls. If the repeated despawn were listed, the same node would
    // later be handed out to two users.
    EXPECT_EQ(menu->ListOf(*prefab)->Despawned().size(), 2u);

    EXPECT_EQ(menu->UIPool::Spawn(prefab), older);
    EXPECT_EQ(menu->UIPool::Spawn(prefab), newer);
}

TEST_F(StackFixture, ParkedInstanceDestroyedFromOutsideIsReportedAndSkipped) {
    KUI::UIPrefab prefab = KUI::UIMod::GetPrefab("UI/A");
    Engine::Node* lost = menu->UIPool::Spawn(prefab);
    Engine::Node* kept = menu->UIPool::Spawn(prefab);
    menu->Despawn(lost, false);
    menu->Despawn(kept, false);
    // Destroying a parked node behind the pool's back leaves a dead entry at the front of the
    // list. The next Spawn logs it and goes on to the next entry.
    Engine::Destroy(lost);

    EXPECT_EQ(menu->UIPool::Spawn(prefab), kept);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "生成物体:A时出错"));
}

TEST_F(StackFixture, CleanForgetsInstancesOrDestroysThem) {
    KUI::UIPrefab prefab = KUI::UIMod::GetPrefab("UI/A");
    Engine::Ref<Engine::Node> kept(menu->UIPool::Spawn(prefab));
    // Clean(false) drops the pool's records but leaves the nodes alive and active.
    menu->Clean(false);
    // Removes "A spawned", so a stray "A despawn" would show up in the check below.
    Take();
    menu->Despawn(kept.Get(), false);  // no longer the pool's: ignored
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(kept->ActiveSelf());

    Engine::Ref<Engine::Node> parked(menu->UIPool::Spawn(prefab));
    menu->Despawn(parked.Get(), false);
    // With true, Clean also destroys instances, including one that is already parked.
    menu->Clean(true);
    EXPECT_FALSE(parked);
}

TEST_F(StackFixture, TipStackSpawnsWithoutTouchingPages) {
    Engine::Node* tip = menu->Spawn("UI/A");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(menu->Pages().empty());
    // There is no "A show" here: a bare Spawn neither opens a page nor sends the show callback.
    EXPECT_EQ(Take(), (Lines{"A spawned"}));
    EXPECT_EQ(menu->Spawn("UI/Missing"), nullptr);
}

// A screen destroyed while its page is covered must not be called when the page comes back.
TEST_F(StackFixture, PageBroadcastsSkipDestroyedScreens) {
    KUI::UIGroupRef page1 = menu->Cover({"UI/A"});
    menu->Overlay({"UI/B"});
    menu->Cover({"UI/C"});
    // Page one holds A and B and lies under C when A goes away.
    Engine::Destroy(ScreenNode(page1));
    world->Step(0.016f);
    Take();

    menu->Back(true);

    // B is still resumed although A, the group before it, is dead, so one lost screen does not end
    // the broadcast.
    EXPECT_EQ(Take(), (Lines{"C close", "C despawn", "B resume cover"}));
}

TEST_F(StackFixture, RespawnedGroupCallsItsFreshInstances) {
    KUI::UIGroupRef group = menu->Overlay({"UI/A"});
    KUI::UIGroup& entries = *group;
    // With true the instance is destroyed rather than parked, so the group's Spawn below has to
    // fetch another one and its behaviours anew.
    menu->Despawn(ScreenNode(group), true);
    world->Step(0.016f);
    entries.Spawn();
    // Relabelling only the new instance makes the journal show which one was called.
    ScreenNode(group)->GetComponent<TestSupport::ScreenProbe>()->label = "A2";
    Take();

    entries.SendDeOverlay();

    EXPECT_EQ(Take(), (Lines{"A2 resume"}));
}

}  // namespace
