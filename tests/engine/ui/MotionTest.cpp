/*
 * Steps a world by fixed amounts to check components that move or turn their node at a set speed
 * per second, by game time or by the real clock, and one that keeps its node through a scene
 * unload.
 */
#include "engine/ui/Motion.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"

namespace Engine {
namespace {

TEST(MotionTest, MoveFollowsGameTimeAndRotateChoosesItsClock) {
    World world;
    // The template names its component only by the string "Move", so the types are registered
    // before it is read.
    RegisterMotionTypes();
    const Template decoration = ReadTemplate(R"({"name": "Deco", "components": [
        {"type": "Move", "fields": {"speed": [2, -4, 0]}}]})",
                                             "Deco");
    Node* moving = Instantiate(decoration);
    Node* gameSpinner = Node::Create("Game");
    gameSpinner->AddComponent<Rotate>()->eulerAngle = {0, 0, 90};
    Node* realSpinner = Node::Create("Real");
    Rotate* real = realSpinner->AddComponent<Rotate>();
    real->eulerAngle = {0, 0, 90};
    real->timeScale = false;

    world.Step(0.5f);  // Update runs from the first frame on
    world.Time().SetTimeScale(0);
    world.Step(0.5f);

    // Only the first half second counts in game time: half of (2, -4, 0) is (1, -2, 0).
    EXPECT_EQ(moving->LocalPosition(), (Vector3{1, -2, 0}));
    EXPECT_EQ(gameSpinner->LocalEulerAngles(), (Vector3{0, 0, 45}))
        << "stands still while the game is paused";
    // With timeScale off both half seconds count, so 90 degrees per second gives the full 90.
    EXPECT_EQ(realSpinner->LocalEulerAngles(), (Vector3{0, 0, 90}));
}

TEST(MotionTest, DontDestroyThisSurvivesTheSceneUnload) {
    World world;
    Node* kept = Node::Create("Kept");
    kept->AddComponent<DontDestroyThis>();
    Node::Create("Dropped");
    world.UnloadScene();
    world.Step(0.01f);
    EXPECT_TRUE(world.FindNode("Kept"));
    EXPECT_FALSE(world.FindNode("Dropped"));
}

}  // namespace
}  // namespace Engine
