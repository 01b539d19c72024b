// Which instance a single-instance behaviour's Ins() reaches.
#include "foundation/engine/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/engine/pool/SinglePool.h"

namespace {

using Engine::Node;

class Manager : public Singleton<Manager> {
public:
    bool sawItselfAsIns = false;

protected:
    // A derived class extending the creation moment still sees itself as the instance.
    void OnCreated() override {
        Singleton::OnCreated();
        sawItselfAsIns = Ins() == this;
    }
};

class EffectPool : public RHVUtility::SinglePool<EffectPool> {};

class SingletonTest : public testing::Test {
protected:
    Engine::World world;
};

TEST_F(SingletonTest, TheLatestInstanceIsIns) {
    EXPECT_EQ(Manager::Ins(), nullptr);
    Manager* first = Node::Create("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), first);
    EXPECT_TRUE(first->sawItselfAsIns);

    Manager* second = Node::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), second);
}

TEST_F(SingletonTest, DestroyingTheCurrentInstanceEmptiesInsEvenThoughAnEarlierOneLives) {
    Manager* first = Node::Create("First")->AddComponent<Manager>();
    Manager* second = Node::Create("Second")->AddComponent<Manager>();

    Engine::Destroy(second->GetNode());
    EXPECT_EQ(Manager::Ins(), nullptr) << "at once, before the end of the frame";
    world.Step(0.1f);
    EXPECT_EQ(Manager::Ins(), nullptr);
    EXPECT_FALSE(first->IsDestroyed());
}

TEST_F(SingletonTest, DestroyingAnEarlierInstanceLeavesInsAlone) {
    Manager* first = Node::Create("First")->AddComponent<Manager>();
    Manager* second = Node::Create("Second")->AddComponent<Manager>();

    Engine::Destroy(first);
    world.Step(0.1f);
    EXPECT_EQ(Manager::Ins(), second);
}

TEST_F(SingletonTest, AnInstanceMadeBeforeTheOldOneIsFreedKeepsIns) {
    Manager* old = Node::Create("Old")->AddComponent<Manager>();
    Engine::Destroy(old);
    Manager* replacement = Node::Create("New")->AddComponent<Manager>();
    world.Step(0.1f);  // the old one's OnDestroyed runs now
    EXPECT_EQ(Manager::Ins(), replacement);
}

TEST_F(SingletonTest, ABehaviourOnAnInactiveNodeBecomesInsWhenItWakes) {
    Node* hidden = Node::Create("Hidden");
    hidden->SetActive(false);
    Manager* manager = hidden->AddComponent<Manager>();
    EXPECT_EQ(Manager::Ins(), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(Manager::Ins(), manager);
}

TEST_F(SingletonTest, APoolCanBeASingleInstanceToo) {
    EffectPool* pool = Node::Create("EffectPool")->AddComponent<EffectPool>();
    EXPECT_EQ(EffectPool::Ins(), pool);
    EXPECT_EQ(Manager::Ins(), nullptr) << "each type has its own instance";
    Engine::Destroy(pool->GetNode());
    EXPECT_EQ(EffectPool::Ins(), nullptr);
}

}  // namespace
