// Changing the tree or destroying objects from inside callbacks is safe and stays consistent.
// (The sanitizer build is what proves no freed memory is touched.)
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/support/Recorder.h"

namespace {

using Engine::Node;
using EngineTest::Journal;
using EngineTest::Recorder;

class TreeChange : public testing::Test {
protected:
    Journal journal;  // outlives the world, which still writes to it as it ends
    Engine::World world;
    Node* root = Node::Create("Root");

    Recorder* Add(Node* node, const std::string& name) {
        return node->AddComponent<Recorder>(journal, name);
    }
};

TEST_F(TreeChange, DisablingASubtreeWhileItsCallbacksRestructureIt) {
    Node* first = Node::Create("First", root);
    Node* second = Node::Create("Second", root);
    Node* outsider = Node::Create("Outsider");
    Add(first, "first")->inside = [&](const std::string& callback) {
        if (callback != "OnDisabled") return;
        Engine::Destroy(second);      // a node the walk has yet to reach
        outsider->SetParent(root);    // a node the walk never saw
        Node::Create("Fresh", root);  // and one made mid-walk
    };
    Add(second, "second");
    Add(outsider, "outsider");
    journal.Take();

    root->SetActive(false);

    // The outsider is disabled as it moves under the already inactive root, inside first's call.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"first.OnDisabled", "outsider.OnDisabled",
                                                        "second.OnDisabled"}));
    std::vector<std::string> children;
    for (Node* child : root->Children()) children.push_back(child->Name());
    EXPECT_EQ(children, (std::vector<std::string>{"First", "Outsider", "Fresh"}));
    world.Step(0.01f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"second.OnDestroyed"}));
}

TEST_F(TreeChange, AnUpdateThatDestroysEverythingAndBuildsAnew) {
    for (int i = 0; i < 5; ++i)
        Add(Node::Create("Old" + std::to_string(i), root), "old" + std::to_string(i));
    Add(root, "wrecker")->inside = [&](const std::string& callback) {
        if (callback != "Update" || world.Time().FrameCount() != 2) return;
        Engine::Destroy(root);
        Node* next = Node::Create("Next");
        Add(next, "next");
    };
    world.Step(0.01f);
    journal.Take();
    world.Step(0.01f);
    world.Step(0.01f);

    const auto lines = journal.Take();
    // Old behaviours updated before the wrecker ran this frame; none of them after it.
    const auto wreck = std::find(lines.begin(), lines.end(), "wrecker.Update");
    ASSERT_NE(wreck, lines.end());
    EXPECT_EQ(std::count_if(wreck, lines.end(),
                            [](const std::string& l) {
                                return l.starts_with("old") && l.ends_with("Update");
                            }),
              0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "old3.OnDestroyed"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "next.Update"), 1);
    EXPECT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0]->Name(), "Next");
}

TEST_F(TreeChange, OnEnabledThatDeactivatesItsOwnNodeIsStillPaired) {
    root->SetActive(false);
    Add(root, "a")->inside = [&](const std::string& callback) {
        if (callback == "OnEnabled") root->SetActive(false);
    };
    Add(root, "b");
    root->SetActive(true);
    // b is created with the tree; it never becomes enabled because the node is off again.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"a.OnCreated", "b.OnCreated", "a.OnEnabled",
                                                        "a.OnDisabled"}));
    EXPECT_FALSE(root->ActiveInHierarchy());
}

TEST_F(TreeChange, DestroyingFromOnDestroyedIsFlushedInTheSameFrameEnd) {
    Node* other = Node::Create("Other");
    Add(other, "other");
    Add(root, "root")->inside = [&](const std::string& callback) {
        if (callback == "OnDestroyed") Engine::Destroy(other);
    };
    journal.Take();
    Engine::Destroy(root);
    world.Step(0.01f);
    const auto lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "other.OnDestroyed"), 1);
    EXPECT_TRUE(world.Roots().empty());
}

TEST_F(TreeChange, SteppingFromInsideAFrameIsRefusedAndLogged) {
    Engine::LogRecorder log;
    Add(root, "nested")->inside = [&](const std::string& callback) {
        if (callback == "Update") world.Step(0.01f);
    };
    world.Step(0.01f);
    world.Step(0.01f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "a frame cannot be run from inside a frame"));
    EXPECT_EQ(world.Time().FrameCount(), 2);
}

TEST_F(TreeChange, ComponentsAddedOrDestroyedDuringActivationOfTheirOwnNode) {
    root->SetActive(false);
    Recorder* first = Add(root, "first");
    Recorder* doomed = Add(root, "doomed");
    first->inside = [&](const std::string& callback) {
        if (callback != "OnCreated") return;
        Engine::Destroy(doomed);
        Add(root, "added");
    };
    root->SetActive(true);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"first.OnCreated", "added.OnCreated",
                                                        "added.OnEnabled", "first.OnEnabled"}));
    world.Step(0.01f);
    const auto lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "doomed.OnDestroyed"), 0);
}

}  // namespace
