/*
 * Exercises the language switch and the ways a start language is found, from the device or from a
 * language.txt in the streaming assets. Localization is called through static functions, so a
 * language or listener set by one test would reach the next, and the fixture undoes both. The
 * device language is simulated through an override on Application, and recorded log lines tell
 * which source gave the answer.
 */
#include "client/localization/Localization.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/culture/CultureInfo.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace KPlugin::Localization {
namespace {

using Engine::SystemLanguage;

class LocalizationTest : public ::testing::Test {
protected:
    // The listener goes first because it captures a local of a test body that has already ended,
    // and SetLanguage on the next line would call it. The override is cleared so that later tests
    // see the real device again.
    ~LocalizationTest() override {
        Localization::OnLanguageChanged = nullptr;
        Localization::SetLanguage(previous);
        Engine::Application::SetLanguageOverride(std::nullopt);
    }

    LanguageEnum previous = Localization::Language();
    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    Engine::World world;
    Engine::LogRecorder log;
};

TEST_F(LocalizationTest, SettingTheLanguageSetsCultureAndTellsTheListener) {
    // Done before the listener is attached, so this switch is not recorded and the first recorded
    // pair is sure to start from en.
    Localization::SetLanguage(LanguageEnum::en);
    std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
    Localization::OnLanguageChanged = [&](LanguageEnum from, LanguageEnum to) {
        changes.emplace_back(from, to);
    };

    Localization::Init(LanguageEnum::de);
    EXPECT_EQ(Localization::Language(), LanguageEnum::de);
    EXPECT_EQ(Culture::CurrentCulture().name, "de-DE");
    EXPECT_EQ(Localization::ConvertAssetPath("ScriptText"), "de/ScriptText");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "设置语言:de"));

    // This value has no asset folder, so the path comes back without a prefix, and its culture is
    // en-US.
    Localization::SetLanguage(LanguageEnum::unkonwn);
    EXPECT_EQ(Culture::CurrentCulture().name, "en-US");
    EXPECT_EQ(Localization::ConvertAssetPath("ScriptText"), "ScriptText");
    const std::vector<std::pair<LanguageEnum, LanguageEnum>> expected{
        {LanguageEnum::en, LanguageEnum::de}, {LanguageEnum::de, LanguageEnum::unkonwn}};
    EXPECT_EQ(changes, expected);
}

TEST_F(LocalizationTest, SystemLanguageWithoutLanguageFile) {
    // Plain Chinese counts as simplified; only ChineseTraditional gives zht. No language.txt is
    // written here, so the override decides.
    const std::vector<std::pair<SystemLanguage, LanguageEnum>> cases{
        {SystemLanguage::Chinese, LanguageEnum::zh},
        {SystemLanguage::ChineseSimplified, LanguageEnum::zh},
        {SystemLanguage::ChineseTraditional, LanguageEnum::zht},
        {SystemLanguage::English, LanguageEnum::en},
        {SystemLanguage::Japanese, LanguageEnum::jp},
        {SystemLanguage::Korean, LanguageEnum::kr},
        {SystemLanguage::Vietnamese, LanguageEnum::vi},
        {SystemLanguage::Unknown, LanguageEnum::unkonwn},
    };
    for (const auto& [system, expected] : cases) {
        Engine::Application::SetLanguageOverride(system);
        EXPECT_EQ(Localization::SystemLang(), expected) << Engine::SystemLanguageName(system);
    }
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "没有找到StreamingAsset中的语言,使用系统语言:"));
}

TEST_F(LocalizationTest, LanguageFileNamesTheLanguageByNameOrNumber) {
    Engine::Application::SetLanguageOverride(SystemLanguage::English);
    // White space around the name is trimmed, and 1001 is the number of zht. The device says
    // English, so zht can only come from the file.
    for (const char* text : {"zht", " zht\r\n", "1001"}) {
        content.WriteStreamingAsset("language.txt", text);
        EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht) << text;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "使用StreamingAsset中的语言:1001 => zht"));
}

TEST_F(LocalizationTest, LanguageFileNamingNoLanguageFallsBackToTheDevice) {
    Engine::Application::SetLanguageOverride(SystemLanguage::French);
    // An empty file, an unknown word, a name in the wrong case and an unused number are all
    // refused, and the French device language is taken instead. Clearing the log each round ties
    // the warning to the current text.
    for (const char* text : {"", "klingon", "ZH", "1234"}) {
        log.Clear();
        content.WriteStreamingAsset("language.txt", text);
        EXPECT_EQ(Localization::SystemLang(), LanguageEnum::fr) << text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "names no language")) << text;
    }
}

}  // namespace
}  // namespace KPlugin::Localization
