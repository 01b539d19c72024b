// Handing out, taking back and reusing template instances.
#include "foundation/engine/pool/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/templates/TemplateReader.h"
#include "foundation/engine/pool/IPoolObject.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace RHVUtility {
namespace {

using Engine::Node;
using Engine::Vector3;

std::vector<std::string> journal;

// A pooled object's behaviour: counts its uses in a field (which the pool must leave alone) and
// writes its callbacks into the journal.
class Probe : public Engine::Behaviour, public IPoolObject {
public:
    int uses = 0;

    void OnPoolSpawn() override { journal.push_back("OnPoolSpawn"); }
    void OnPoolDespawn() override { journal.push_back("OnPoolDespawn"); }

protected:
    void OnCreated() override { journal.push_back("OnCreated"); }
    void OnEnabled() override { journal.push_back("OnEnabled"); }
    void OnDisabled() override { journal.push_back("OnDisabled"); }
};

std::shared_ptr<const Engine::Template> MakeTemplate(const std::string& name) {
    static std::once_flag registered;
    std::call_once(registered, [] {
        Engine::TypeRegistry::Register<Probe>("PoolTestProbe").Field("uses", &Probe::uses);
    });
    const std::string document =
        R"({"name": ")" + name +
        R"(", "position": [7, 7, 0], "components": [{"type": "PoolTestProbe"}]})";
    return std::make_shared<const Engine::Template>(Engine::ReadTemplate(document, name + ".json"));
}

class PoolTest : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    Engine::World world;
    Node* poolNode = Node::Create("BallPool");
    Pool* pool = poolNode->AddComponent<Pool>();
    std::shared_ptr<const Engine::Template> ball = MakeTemplate("Ball");
    std::shared_ptr<const Engine::Template> bottle = MakeTemplate("Bottle");
};

TEST_F(PoolTest, SpawnGivesAnActiveInstanceUnderThePoolAtTheAskedPlace) {
    poolNode->SetWorldPosition({100, 0, 0});
    poolNode->SetLocalScale({2, 2, 1});

    Node* ins = pool->Spawn(ball, {3, 4, 0}, {0, 0, 90});

    EXPECT_EQ(ins->Name(), "Ball");
    EXPECT_EQ(ins->Parent(), poolNode);
    EXPECT_TRUE(ins->ActiveInHierarchy());
    EXPECT_EQ(ins->WorldPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(ins->WorldEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(pool->Spawn(ball)->WorldPosition(), Vector3(0, 0, 0))
        << "the template's own position is not used";
}

TEST_F(PoolTest, AReturnedInstanceIsParkedThenReusedAtTheNewPlaceWithItsFieldsKept) {
    Node* user = Node::Create("Bottle");
    Node* first = pool->Spawn(ball, {1, 1, 0});
    first->SetParent(user);
    first->GetComponent<Probe>()->uses = 5;

    pool->Despawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), poolNode);

    Node* again = pool->Spawn(ball, {-2, 8, 0}, {0, 0, 45});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->WorldPosition(), Vector3(-2, 8, 0));
    EXPECT_EQ(again->WorldEulerAngles(), Vector3(0, 0, 45));
    EXPECT_EQ(again->GetComponent<Probe>()->uses, 5);
}

TEST_F(PoolTest, TheInstanceParkedLongestIsReusedFirstAndEachTemplateKeepsItsOwn) {
    Node* a = pool->Spawn(ball);
    Node* b = pool->Spawn(ball);
    Node* c = pool->Spawn(ball);
    Node* glass = pool->Spawn(bottle);
    pool->Despawn(b);
    pool->Despawn(glass);
    pool->Despawn(c);
    pool->Despawn(a);

    EXPECT_EQ(pool->Spawn(ball), b);
    EXPECT_EQ(pool->Spawn(ball), c);
    EXPECT_EQ(pool->Spawn(ball), a);
    Node* fourth = pool->Spawn(ball);
    EXPECT_NE(fourth, glass);
    EXPECT_EQ(fourth->Name(), "Ball");
    EXPECT_EQ(pool->Spawn(bottle), glass);
}

TEST_F(PoolTest, PoolMessagesFollowActivationAndOnlyWhenAskedFor) {
    for (const bool send : {true, false}) {
        SCOPED_TRACE(send ? "messages on" : "messages off");
        pool->Clean(true);
        journal.clear();
        pool->_sendPoolMsg = send;

        Node* ins = pool->Spawn(ball);
        pool->Despawn(ins);
        pool->Spawn(ball);

        const std::vector<std::string> withMessages = {"OnCreated",  "OnEnabled",     "OnPoolSpawn",
                                                       "OnDisabled", "OnPoolDespawn", "OnEnabled",
                                                       "OnPoolSpawn"};
        const std::vector<std::string> without = {"OnCreated", "OnEnabled", "OnDisabled",
                                                  "OnEnabled"};
        EXPECT_EQ(journal, send ? withMessages : without);
    }
}

TEST_F(PoolTest, WithoutParentingInstancesStayWhereTheyAreKeepingTheirWorldPlace) {
    pool->_asParentWhenSpawn = false;
    pool->_asParentAfterDespawn = false;
    Node* board = Node::Create("Board");

    Node* ins = pool->Spawn(ball, {5, 6, 0});
    EXPECT_EQ(ins->Parent(), nullptr);
    ins->SetParent(board);
    pool->Despawn(ins);
    EXPECT_EQ(ins->Parent(), board);
    EXPECT_FALSE(ins->ActiveSelf());

    pool->_asParentAfterDespawn = true;
    poolNode->SetWorldPosition({50, 50, 0});
    EXPECT_EQ(pool->Spawn(ball, {5, 6, 0}), ins);
    pool->Despawn(ins);
    EXPECT_EQ(ins->Parent(), poolNode);
    EXPECT_EQ(ins->WorldPosition(), Vector3(5, 6, 0));
}

TEST_F(PoolTest, DespawnAllParksEveryHandedOutInstanceOfOneTemplateOnly) {
    Node* a = pool->Spawn(ball);
    Node* b = pool->Spawn(ball);
    Node* glass = pool->Spawn(bottle);
    Node* gone = pool->Spawn(ball);
    Engine::Destroy(gone);

    pool->DespawnAll(ball);

    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(glass->ActiveSelf());
    EXPECT_EQ(pool->Spawn(ball), a);
    EXPECT_EQ(pool->Spawn(ball), b);
    EXPECT_NO_THROW(pool->DespawnAll(ball)) << "the destroyed instance was forgotten";
}

TEST_F(PoolTest, DespawnAllOfATemplateNeverSpawnedIsAnArgumentError) {
    EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { pool->DespawnAll(ball); }),
              "没有找到prefab对应的实例池Ball");
}

TEST_F(PoolTest, AParkedInstanceDestroyedFromOutsideIsSkippedWithAnError) {
    Node* lost = pool->Spawn(ball);
    Node* kept = pool->Spawn(ball);
    pool->Despawn(lost);
    pool->Despawn(kept);
    Engine::Destroy(lost);

    Engine::LogRecorder log;
    EXPECT_EQ(pool->Spawn(ball), kept);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "生成物体:Ball时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));

    Node* fresh = pool->Spawn(ball);
    EXPECT_NE(fresh, kept);
    EXPECT_FALSE(fresh->IsDestroyed());
}

TEST_F(PoolTest, ReturningWhatThePoolDidNotHandOutDestroysItWithAnError) {
    Node* stranger = Node::Create("Stranger");
    Node* twice = pool->Spawn(ball);
    pool->Despawn(twice);

    for (Node* ins : {stranger, twice}) {
        SCOPED_TRACE(ins->Name());
        const std::string expected = ins->Describe() +
                                     " 没有找到回收实例对应的列表,将会直接销毁该物体" +
                                     std::to_string(ins->GetInstanceId());
        Engine::LogRecorder log;
        pool->Despawn(ins);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, expected));
        EXPECT_TRUE(ins->IsDestroyed());
    }
}

TEST_F(PoolTest, ReturningNothingIsAnArgumentError) {
    Node* destroyed = pool->Spawn(ball);
    Engine::Destroy(destroyed);
    for (Node* ins : {static_cast<Node*>(nullptr), destroyed})
        EXPECT_EQ(ThrownMessage<std::invalid_argument>([&] { pool->Despawn(ins); }),
                  "ins回收实例不能为空");
    EXPECT_THROW(pool->Spawn(nullptr), std::invalid_argument);
}

TEST_F(PoolTest, CleanForgetsEveryInstanceAndDestroysThemWhenAsked) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroying" : "forgetting");
        Node* handedOut = pool->Spawn(ball);
        Node* parked = pool->Spawn(bottle);
        pool->Despawn(parked);

        pool->Clean(destroy);
        EXPECT_EQ(handedOut->IsDestroyed(), destroy);
        EXPECT_EQ(parked->IsDestroyed(), destroy);
        EXPECT_THROW(pool->DespawnAll(ball), std::invalid_argument);
        EXPECT_NE(pool->Spawn(bottle), parked) << "parked instances were forgotten";
        pool->Clean(true);
    }
}

}  // namespace
}  // namespace RHVUtility
