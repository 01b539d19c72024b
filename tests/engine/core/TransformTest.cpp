// Local and world transforms through chains of moved, turned and scaled parents.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

namespace {

using Engine::Node;
using Engine::Vector3;

// Checks how local positions, turns and scales combine down a chain of nodes, and how setting a
// world value is turned back into a local one. A table of chains covers the forward direction,
// with the expected world position of the last node. Separate tests cover adding up angles,
// changing parents with and without keeping the world pose, and parents with zero scale. Results
// are compared within a small tolerance because they pass through float trigonometry.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

struct Pose {
    // Not explicit and with defaults for turn and size, so a table row can write a pose in braces
    // and leave out what it does not change.
    Pose(Vector3 at, Vector3 rotation = {}, Vector3 size = Vector3::One())
        : position(at), euler(rotation), scale(size) {}
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

struct ChainCase {
    const char* name;
    std::vector<Pose> chain;  // from the root down; the last one is the node looked at
    Vector3 expectedWorld;
};

// In "three levels" the last offset (1, 0) is turned to (0, 1), moved by (1, 0) to (1, 1) and
// doubled to (2, 2). Turns about x or y flatten the offset: a quarter turn about y takes x to 0
// and carries nothing into z. In the z row, the offset of 1 is scaled by 2 and added to 5, giving
// 7.
const ChainCase CHAINS[] = {
    {"moved parent", {{{10, 20, 0}}, {{1, 2, 0}}}, {11, 22, 0}},
    {"quarter turn turns x into y", {{{}, {0, 0, 90}}, {{1, 0, 0}}}, {0, 1, 0}},
    {"scaled parent", {{{}, {}, {2, 3, 1}}, {{1, 1, 0}}}, {2, 3, 0}},
    {"turned about y squashes x away", {{{}, {0, 90, 0}}, {{1, 1, 0}}}, {0, 1, 0}},
    {"turned about x squashes y away", {{{}, {90, 0, 0}}, {{1, 1, 0}}}, {1, 0, 0}},
    {"three levels", {{{}, {}, {2, 2, 1}}, {{1, 0, 0}, {0, 0, 90}}, {{1, 0, 0}}}, {2, 2, 0}},
    {"z offsets scale with the parent", {{{0, 0, 5}, {}, {1, 1, 2}}, {{0, 0, 1}}}, {0, 0, 7}},
};

class TransformChain : public testing::TestWithParam<ChainCase> {};

TEST_P(TransformChain, WorldPositionComposesAndSettingItRoundTrips) {
    Engine::World world;
    Node* node = nullptr;
    for (const Pose& pose : GetParam().chain) {
        // The previous node becomes the parent, so the loop walks down the chain and ends with the
        // node under test. The first pass has no parent and makes a root.
        node = Node::Create("N", node);
        node->SetLocalPosition(pose.position);
        node->SetLocalEulerAngles(pose.euler);
        node->SetLocalScale(pose.scale);
    }
    ExpectNear(node->WorldPosition(), GetParam().expectedWorld);
    ExpectNear(node->InverseTransformPoint(node->TransformPoint({3, 4, 0})), {3, 4, 0});

    // Singular parents (a quarter turn about x or y) cannot give a position back exactly.
    const bool invertible =
        std::none_of(GetParam().chain.begin(), GetParam().chain.end(),
                     [](const Pose& p) { return p.euler.x != 0 || p.euler.y != 0; });
    // The table's turns about x or y are all quarter turns, so a nonzero angle there is enough to
    // recognise a chain that cannot be undone.
    if (invertible) {
        node->SetWorldPosition({7, -3, 1});
        ExpectNear(node->WorldPosition(), {7, -3, 1});
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, TransformChain, testing::ValuesIn(CHAINS), [](const auto& test) {
    std::string name = test.param.name;
    // GoogleTest does not allow spaces in test names. The rows use only letters and spaces, so
    // nothing else needs replacing.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(Transform, EulerAnglesAddUpAlongTheChain) {
    Engine::World world;
    Node* parent = Node::Create("Parent");
    Node* child = Node::Create("Child", parent);
    parent->SetLocalEulerAngles({0, 0, 30});
    child->SetLocalEulerAngles({0, 10, 15});
    // Angles are added axis by axis: 30 + 15 about z, and the child's own 10 about y.
    ExpectNear(child->WorldEulerAngles(), {0, 10, 45});
    child->SetWorldEulerAngles({0, 0, 90});
    // Setting the world angle subtracts the parent's: 90 - 30 leaves 60, and the earlier 10 about
    // y is overwritten.
    ExpectNear(child->LocalEulerAngles(), {0, 0, 60});
}

TEST(Transform, ReParentingKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    Engine::World world;
    Node* from = Node::Create("From");
    from->SetLocalPosition({10, 0, 0});
    from->SetLocalEulerAngles({0, 0, 90});
    from->SetLocalScale({2, 2, 1});
    Node* to = Node::Create("To");
    to->SetLocalPosition({-5, 5, 0});
    to->SetLocalScale({4, 1, 1});

    Node* kept = Node::Create("Kept", from);
    kept->SetLocalPosition({1, 0, 0});
    // Taken before the move: the offset (1, 0) is doubled, turned to (0, 2) and added to (10, 0),
    // which makes (10, 2).
    const Vector3 position = kept->WorldPosition();
    kept->SetParent(to, true);
    ExpectNear(kept->WorldPosition(), position);
    ExpectNear(kept->WorldEulerAngles(), {0, 0, 90});
    ExpectNear(kept->WorldScale(), {2, 2, 1});
    // The local scale makes up for the new parent axis by axis: 2 / 4 is 0.5 for x, and 2 / 1 is 2
    // for y.
    ExpectNear(kept->LocalScale(), {0.5f, 2, 1});

    Node* moved = Node::Create("Moved", from);
    moved->SetLocalPosition({1, 0, 0});
    moved->SetParent(to, false);
    ExpectNear(moved->LocalPosition(), {1, 0, 0});
    // The local offset is kept and now read through the new parent: -5 + 4 * 1 gives -1.
    ExpectNear(moved->WorldPosition(), {-1, 5, 0});
}

TEST(Transform, AParentScaledToZeroGivesFinitePositions) {
    Engine::World world;
    Node* parent = Node::Create("Parent");
    parent->SetLocalScale({0, 0, 0});
    Node* child = Node::Create("Child", parent);
    // Finding the local position would mean dividing by the parent's scale of zero. No exact
    // answer exists, so the test asks only for finite numbers.
    child->SetWorldPosition({3, 4, 5});
    const Vector3 local = child->LocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    Node* other = Node::Create("Other");
    other->SetLocalScale({0, 1, 1});
    // Keeping the world scale leads to the same division by zero, here for x alone.
    child->SetParent(other, true);
    EXPECT_TRUE(std::isfinite(child->LocalScale().x));
}

}  // namespace
