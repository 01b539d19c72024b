// The test-scene behaviours: the cipher test's round trip and its loud failure kept inside the
// console's tool, and the grey toggle on an element.
#include <gtest/gtest.h>

#include "debug/console/ClientGUI.h"
#include "debug/testing/AESTest.h"
#include "debug/testing/TestUGUIGrey.h"
#include "debug/tools/AESTestTool.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "tests/foundation/security/KnownKeys.h"
#include "ui_framework/effects/UGUIGrey.h"

namespace {

// CreateNode runs in a member initialiser, so world has to stay declared above node. gtest builds
// a new fixture for each test, so components added to node do not carry over.
class TestBehaviours : public ::testing::Test {
protected:
    Engine::World world;
    Engine::LogRecorder log;
    TestSupport::KnownKeyAssets keys;
    Engine::Node* node = world.CreateNode("Test", nullptr);
};

TEST_F(TestBehaviours, TheCipherTestReadsBackWhatItEnciphered) {
    Debug::AESTest* test = node->AddComponent<Debug::AESTest>();
    test->toEncry = R"({"level": 3})";
    // Encry leaves its result in toDecry and Decry reads it from there, so the two calls cannot
    // change places.
    test->Encry();
    EXPECT_NE(test->toDecry, test->toEncry);
    EXPECT_NO_THROW(test->Decry());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, R"(ms: {"level": 3})"));
}

TEST_F(TestBehaviours, AFailingCipherTestIsLoudButTheConsoleGoesOn) {
    Debug::AESTest* test = node->AddComponent<Debug::AESTest>();
    test->toEncry = "not json";
    // Enciphering takes text that is not JSON without complaint; the failure shows only when the
    // text is read back.
    test->Encry();
    EXPECT_THROW(test->Decry(), std::exception);

    Debug::AESTestTool tool(*test);
    // The tool turns the exception that Decry lets out into a false result and an error line.
    EXPECT_FALSE(tool.RunDecry());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[AESTest] Decry failed"));
    test->toDecry = "%%% not a cipher text";
    EXPECT_FALSE(tool.RunDecry());
    // A success after two different failures shows that the tool stays usable.
    EXPECT_TRUE(tool.RunEncry());
}

TEST_F(TestBehaviours, TheGreyToggleFlipsTheElementsLookAndShowsItsButtonInTheConsole) {
    Debug::ClientGUI* console =
        world.CreateNode("ClientGUI", nullptr)->AddComponent<Debug::ClientGUI>();
    Engine::UiImage* image = node->AddComponent<Engine::UiImage>();
    Debug::TestUGUIGrey* grey = node->AddComponent<Debug::TestUGUIGrey>();
    EXPECT_TRUE(console->IsWindowOpen(*grey));

    grey->Toggle();
    EXPECT_TRUE(UI::UGUIGrey::IsGrey(image));
    grey->Toggle();
    EXPECT_FALSE(UI::UGUIGrey::IsGrey(image));

    // Disabling the component is enough to take its window out of the console.
    grey->SetEnabled(false);
    EXPECT_FALSE(console->IsWindowOpen(*grey));
}

}  // namespace
