// Templates loaded from a content folder, cached per resolved path.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/templates/TemplateError.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/engine/templates/TemplateTestTypes.h"

namespace {

class TemplateLibrary : public testing::Test {
protected:
    void SetUp() override {
        EngineTest::RegisterTemplateTestTypes();
        // The source is rooted at UI, so Dialog can be loaded by name while Secret.json lies one
        // level above the root.
        folder.Write("UI/Dialog.json", R"({"name": "Dialog"})");
        folder.Write("Secret.json", R"({"name": "Secret"})");
        world.Templates().SetSource(
            std::make_shared<Engine::FolderTemplateSource>(folder.Path() / "UI"));
    }

    EngineTest::TempFolder folder;
    Engine::World world;
};

TEST_F(TemplateLibrary, TheSameResolvedPathGivesTheSameTemplate) {
    auto first = world.Templates().Load("Dialog");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Dialog");
    EXPECT_EQ(world.Templates().Load("Dialog"), first);
    // "./Dialog" resolves to the same path as "Dialog", so it finds the cached template and the
    // count stays at 1.
    EXPECT_EQ(world.Templates().Load("./Dialog"), first);
    EXPECT_EQ(world.Templates().CachedCount(), 1u);
    world.Templates().Clear();
    // Clearing the cache makes the next Load build a new template, although the file has not
    // changed.
    EXPECT_NE(world.Templates().Load("Dialog"), first);
}

TEST_F(TemplateLibrary, NamesWithoutADocumentInsideTheFolderGiveNothing) {
    EXPECT_EQ(world.Templates().Load("Missing"), nullptr);
    // Neither a climb through ".." nor an absolute path may reach Secret.json, although the file
    // exists. The result is null, as for a missing name, and not an exception.
    EXPECT_EQ(world.Templates().Load("../Secret"), nullptr);
    EXPECT_EQ(world.Templates().Load((folder.Path() / "Secret").string()), nullptr);
    EXPECT_EQ(world.Templates().Load(""), nullptr);
    // The fixture's world is the current one, so this removes the source that world.Templates()
    // reads from.
    Engine::World::Current().Templates().SetSource(nullptr);
    EXPECT_EQ(world.Templates().Load("Dialog"), nullptr);
}

TEST_F(TemplateLibrary, AMalformedDocumentThrowsAndIsNotKept) {
    folder.Write("UI/Broken.json", R"({"name": )");
    EXPECT_THROW(world.Templates().Load("Broken"), Engine::TemplateError);
    // The failed load left nothing in the cache under this name, so the second Load reads the
    // rewritten file and yields "Mended".
    folder.Write("UI/Broken.json", R"({"name": "Mended"})");
    EXPECT_EQ(world.Templates().Load("Broken")->Name(), "Mended");
}

}  // namespace
