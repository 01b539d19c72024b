// The small behaviours that scenes and templates carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/application/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "engine/templates/TemplateSource.h"
#include "foundation/engine/FoundationEngineTypes.h"
#include "foundation/engine/behaviours/AutoDestroy.h"
#include "foundation/engine/behaviours/CommonPlayerSetting.h"
#include "foundation/engine/behaviours/LoadPrefabOnAwake.h"
#include "foundation/engine/behaviours/ShowFPS.h"
#include "foundation/engine/pool/Pool.h"
#include "tests/foundation/support/TempFolder.h"

namespace RHVUtility {
namespace {

using Engine::Node;

class SceneBehavioursTest : public testing::Test {
protected:
    void SetUp() override { RegisterFoundationEngineTypes(); }

    static Node* Make(const char* document) {
        return Engine::Instantiate(Engine::ReadTemplate(document, "Test.json"));
    }

    Engine::World world;
};

TEST_F(SceneBehavioursTest, AutoDestroyWaitsItsDelayInGameOrRealTime) {
    const struct {
        const char* why;
        bool ignoreTimeScale;
        float timeScale;
        bool destroyed;
    } cases[] = {
        {"game time, running", false, 1, true},
        {"game time, paused", false, 0, false},
        {"real time, paused", true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        world.Time().SetTimeScale(c.timeScale);
        auto* effect = Node::Create("Effect")->AddComponent<AutoDestroy>();
        effect->delay = 0.5f;
        effect->ignoreTimeScale = c.ignoreTimeScale;
        const Engine::Ref<Node> node = effect->GetNode();

        for (int i = 0; i < 4; ++i) world.Step(0.1f);
        EXPECT_TRUE(node) << "not before its delay";
        for (int i = 0; i < 3; ++i) world.Step(0.1f);
        EXPECT_EQ(!node, c.destroyed);
        if (node) Engine::Destroy(node.Get());
    }
}

TEST_F(SceneBehavioursTest, TemplatesCarryTheBehavioursWithTheirFields) {
    Node* node = Make(R"({"name": "Root", "components": [
        {"type": "Pool", "fields": {"_asParentWhenSpawn": false, "_sendPoolMsg": true}},
        {"type": "AutoDestroy", "fields": {"delay": 2, "ignoreTimeScale": true}},
        {"type": "CommonPlayerSetting", "fields": {"targetFrameRate": 30}}],
      "children": [{"name": "EditorOnly", "components": [{"type": "DestroyOnAwake"}]}]})");

    const Pool* pool = node->GetComponent<Pool>();
    EXPECT_FALSE(pool->_asParentWhenSpawn);
    EXPECT_TRUE(pool->_asParentAfterDespawn);
    EXPECT_TRUE(pool->_sendPoolMsg);
    EXPECT_EQ(node->GetComponent<AutoDestroy>()->delay, 2);
    EXPECT_EQ(world.Time().TargetFrameRate(), 30) << "applied when the scene came into being";
    EXPECT_EQ(node->ChildCount(), 0) << "the editing aid destroyed itself";
}

TEST_F(SceneBehavioursTest, LoadPrefabOnAwakeMakesTheGivenThenTheNamedTemplates) {
    TestSupport::TempFolder folder;
    std::ofstream(folder.Path() / "Banner.json") << R"({"name": "Banner", "position": [0, 5, 0]})";
    world.Templates().SetSource(std::make_shared<Engine::FolderTemplateSource>(folder.Path()));
    const auto coin = std::make_shared<const Engine::Template>(
        Engine::ReadTemplate(R"({"name": "Coin", "position": [1, 0, 0]})", "Coin.json"));

    for (const bool asParent : {true, false}) {
        SCOPED_TRACE(asParent ? "as parent" : "as roots");
        Node* host = Node::Create("Host");
        host->SetLocalPosition({100, 0, 0});
        host->SetActive(false);
        auto* loader = host->AddComponent<LoadPrefabOnAwake>();
        loader->_asParent = asParent;
        loader->Prefabs = {coin};
        loader->PrefabsInRes = {"Missing", "Banner"};

        Engine::LogRecorder log;
        host->SetActive(true);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Missing\""));
        Node* madeCoin = world.FindNodeByName("Coin");
        Node* madeBanner = world.FindNodeByName("Banner");
        ASSERT_NE(madeCoin, nullptr);
        ASSERT_NE(madeBanner, nullptr);
        EXPECT_EQ(madeCoin->Parent(), asParent ? host : nullptr);
        EXPECT_EQ(madeBanner->Parent(), asParent ? host : nullptr);
        EXPECT_EQ(madeCoin->WorldPosition(),
                  asParent ? Engine::Vector3(101, 0, 0) : Engine::Vector3(1, 0, 0));
        if (asParent) {
            EXPECT_EQ(host->Child(0), madeCoin) << "given templates first";
        }
        Engine::Destroy(host);
        if (!asParent) {
            Engine::Destroy(madeCoin);
            Engine::Destroy(madeBanner);
        }
    }
}

TEST_F(SceneBehavioursTest, ShowFPSMeasuresOverItsIntervalAndScalesItsLabel) {
    Engine::Screen::SetSize(720, 1280);
    auto* meter = Node::Create("FPS")->AddComponent<ShowFPS>();
    meter->updateInterval = 0.9f;
    // Start takes the first frame's time; four frames later 1 s has passed since then.
    for (int i = 0; i < 4; ++i) world.Step(0.25f);
    EXPECT_EQ(meter->Fps(), 0) << "not yet past the interval";
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(meter->Fps(), 5);

    ShowFPS::Label label = meter->Overlay();
    EXPECT_EQ(label.text, "fps 5.00");
    EXPECT_EQ(label.fontSize, 32);
    EXPECT_EQ(label.color, Engine::Color(1, 0, 0));
    EXPECT_EQ(label.rect, Engine::Rect(200, 1180, 200, 40));

    for (int i = 0; i < 58; ++i) world.Step(1.0f / 64);
    EXPECT_FLOAT_EQ(meter->Fps(), 64);
    EXPECT_EQ(meter->Overlay().color, Engine::Color(0, 1, 0));
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace RHVUtility
