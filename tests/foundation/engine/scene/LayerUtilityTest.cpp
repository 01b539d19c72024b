// Layer masks to layer indices and back, and layers set over a tree.
#include "foundation/engine/scene/LayerUtility.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace RHVUtility::LayerUtility {
namespace {

// Pins how signed 32-bit layer masks map to layer indices and back, then how layers are written to
// nodes. A mask resolves to its highest set bit, so bits 3 and 5 together give 5, while zero and
// negative masks give -1 and log an error. The tree tests then apply masks and an index to one
// node or a whole subtree, inactive nodes included.
TEST(LayerUtilityTest, AMaskNamesTheLayerOfItsHighestBit) {
    const struct {
        int mask;
        int index;
    } cases[] = {{1, 0},   {1 << 3, 3},  {(1 << 3) | (1 << 5), 5}, {1 << 30, 30}, {0, -1},
                 {-1, -1}, {INT_MIN, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // A recorder per case keeps an error logged by one mask from counting for the next.
        Engine::LogRecorder log;
        EXPECT_EQ(GetLayerIndex(c.mask), c.index);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "获取layermask的序号时出错"),
                  c.index == -1);
    }
}

// Indices count modulo 32: 37 leaves 5, giving 32, and -1 leaves 31, the sign bit, giving INT_MIN.
TEST(LayerUtilityTest, AnIndexGivesItsOneBitMaskWrappingAt32) {
    const struct {
        int index;
        int mask;
    } cases[] = {{0, 1}, {5, 32}, {31, INT_MIN}, {32, 1}, {37, 32}, {-1, INT_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetLayerMaskFromIndex(c.index), c.mask);
    }
}

TEST(LayerUtilityTest, LayersAreSetOnTheNodeOrOnItsWholeTree) {
    Engine::World world;
    Engine::Node* root = Engine::Node::Create("Root");
    Engine::Node* child = Engine::Node::Create("Child", root);
    Engine::Node* grandchild = Engine::Node::Create("Grandchild", child);
    grandchild->SetActive(false);

    SetLayer(*root, 1 << 4);
    EXPECT_EQ(root->Layer(), 4);
    EXPECT_EQ(child->Layer(), 0);

    SetLayerRecursion(*root, 1 << 5);
    for (const Engine::Node* node : {root, child, grandchild})
        EXPECT_EQ(node->Layer(), 5) << node->Name();

    SetLayerRecursionByIndex(*child, 9);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(grandchild->Layer(), 9);

    Engine::LogRecorder quiet;
    SetLayerRecursion(*root, 0);
    EXPECT_EQ(root->Layer(), 5) << "a mask that names no layer changes nothing";
}

}  // namespace
}  // namespace RHVUtility::LayerUtility
