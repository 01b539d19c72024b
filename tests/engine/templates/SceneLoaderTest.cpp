// Scenes loaded by name: the previous scene goes, persistent trees stay, listeners hear of it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/templates/TemplateError.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/templates/TemplateTestTypes.h"

namespace {

// The folder is declared before the world and so destroyed after it, which keeps the scene files
// on disk for as long as the world exists.
class Scenes : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::RegisterTemplateTestTypes();
        // Menu uses the "roots" form with two nodes, while Level below is a bare node object and
        // loads as a scene with one root.
        folder.Write(
            "Scenes/Menu.json",
            R"({"roots": [{"name": "Launcher", "components": [{"type": "Panel"}]}, {"name": "Tips"}]})");
        folder.Write("Scenes/Level.json", R"({"name": "Board"})");
        world.Templates().SetSource(std::make_shared<Engine::FolderTemplateSource>(folder.Path()));
    }

    // Keeps the order of world.Roots(), so the comparisons check the order of the roots as well as
    // their names.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const Engine::Node* root : world.Roots()) names.push_back(root->Name());
        return names;
    }

    EngineTest::TempFolder folder;
    Engine::World world;
};

TEST_F(Scenes, LoadingReplacesTheSceneRootsAndKeepsPersistentOnes) {
    // Client is made persistent and Leftover is not. Loading Menu must therefore drop Leftover,
    // and Client is counted among PersistentRoots() rather than Roots().
    world.MakePersistent(Engine::Node::Create("Client"));
    Engine::Node::Create("Leftover");
    world.Scenes().Load("Menu");
    // Checked straight after Load, with no Step between: the new roots and the current name are
    // already in place.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Launcher", "Tips"}));
    EXPECT_EQ(world.Scenes().Current(), "Menu");
    world.Scenes().Load("Level");
    world.Step(0.01f);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Board"}));
    EXPECT_EQ(world.PersistentRoots().size(), 1u);
}

TEST_F(Scenes, ListenersHearOfTheSceneOnceItsObjectsAreEnabled) {
    std::vector<std::string> heard;
    // The handler looks the panel up while it is being called, so "ready" proves that Launcher's
    // components were enabled before listeners were told.
    auto token = world.Scenes().AddLoadedHandler([&](const std::string& name) {
        auto* panel = world.FindNode("Launcher")
                          ? world.FindNode("Launcher")->GetComponent<EngineTest::Panel>()
                          : nullptr;
        heard.push_back(name + (panel && panel->IsActiveAndEnabled() ? " ready" : " not ready"));
    });
    world.Scenes().Load("Menu");
    // Once the token is removed, loading Level must add nothing, which leaves "Menu ready" as the
    // single entry.
    world.Scenes().RemoveLoadedHandler(token);
    world.Scenes().Load("Level");
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu ready"}));
}

TEST_F(Scenes, AnUnknownSceneIsRefusedAndTheCurrentOneRuns) {
    world.Scenes().Load("Menu");
    EXPECT_THROW(world.Scenes().Load("Nowhere"), Engine::TemplateError);
    // Nowhere has no file and Broken has unparsable text. Both must fail before the running scene
    // is touched, so Menu's roots and name survive the following step.
    folder.Write("Scenes/Broken.json", "{");
    EXPECT_THROW(world.Scenes().Load("Broken"), Engine::TemplateError);
    world.Step(0.01f);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Launcher", "Tips"}));
    EXPECT_EQ(world.Scenes().Current(), "Menu");
}

}  // namespace
