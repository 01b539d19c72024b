/*
 * Loads JSON dictionaries from a temporary content folder into the LocalizedDict singleton and
 * reads the texts back through LocalizedUtil. The language is zh throughout, so files under zh/
 * are the ones asked for first. Loads add to one shared map, so the fixture unloads it after each
 * test and restores the earlier language.
 */
#include "client/localization/LocalizedDict.h"

#include <gtest/gtest.h>

#include "client/localization/LString.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedUtil.h"
#include "client/localization/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/json/JsonException.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "tests/foundation/support/ScopedCulture.h"

namespace KPlugin::Localization {
namespace {

class LocalizedDictTest : public ::testing::Test {
protected:
    // The member initialiser of previous runs before this body, so it still captures the language
    // from before the switch.
    LocalizedDictTest() { Localization::SetLanguage(LanguageEnum::zh); }
    ~LocalizedDictTest() override {
        LocalizedDict::Ins().UnLoad();
        Localization::SetLanguage(previous);
    }

    LanguageEnum previous = Localization::Language();
    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    Engine::World world;
    Engine::LogRecorder log;
};

TEST_F(LocalizedDictTest, TextsAreLookedUpFilledAndBrokenIntoLines) {
    content.Write("zh/ScriptText.json",
                  R"({"GameBoard_Level": "第{0}关", "Two": "A$$$B", "Plain": "no places",
                                            "Empty": "", "Coins": "{0} coins, {1}"})");
    LocalizedDict::Ins().Load(LString::Load_ScriptText);
    EXPECT_EQ(LocalizedUtil::T(LString::GameBoard_Level, {12}), "第12关");
    // Three dollar signs in a dictionary text stand for a carriage return and line feed.
    EXPECT_EQ(LocalizedUtil::T("Two"), "A\r\nB");
    // Surplus arguments are ignored, while a place without an argument raises, as the Coins check
    // with one argument shows.
    EXPECT_EQ(LocalizedUtil::T("Plain", {"ignored"}), "no places");
    {
        // The German culture holds only inside this block; its decimal comma turns 1.5 into 1,5.
        TestSupport::ScopedCulture german("de-DE");
        EXPECT_EQ(LocalizedUtil::ToLocalized("Coins", {1.5, "ok"}), "1,5 coins, ok")
            << "numbers in the culture";
    }
    EXPECT_THROW(LocalizedUtil::T("Coins", {1}), TextFormatError);

    // An empty text is handled like an absent key: the key itself is returned and an error is
    // logged.
    for (const char* missing : {"Empty", "NoSuchKey"}) {
        log.Clear();
        EXPECT_EQ(LocalizedUtil::T(missing), missing);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 std::string("没有找到相应的本地化字符串:") + missing));
    }
}

TEST_F(LocalizedDictTest, DictionariesShareOneMapAndARepeatedKeyIsReplaced) {
    content.Write("en/ZuvoText.json", R"({"ZVPass_Login_Title": "Log in", "Shared": "first"})");
    content.Write("zh/ScriptText.json", R"({"Shared": "second"})");
    LocalizedDict::Ins().Load(LString::Load_ZuvoText);  // only in English: the English one serves
    // The second load replaces Shared, first becoming second, and leaves the keys of the first
    // dictionary in place.
    LocalizedDict::Ins().Load(LString::Load_ScriptText);
    EXPECT_EQ(LocalizedUtil::T(LString::ZVPass_Login_Title), "Log in");
    EXPECT_EQ(LocalizedUtil::T("Shared"), "second");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "发现重复的keyShared,将替换该key对应的值"));

    LocalizedDict::Ins().UnLoad();
    EXPECT_TRUE(LocalizedDict::Ins().Dict.empty());
}

TEST_F(LocalizedDictTest, MissingDictionaryIsSkippedMalformedOneRaises) {
    // No file exists yet, so the load logs an error and returns without throwing.
    LocalizedDict::Ins().Load(LString::Load_UIPrefabText);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "没有找到当前语言对应的资源UIPrefabText"));

    content.Write("zh/UIPrefabText.json", R"(["not", "an object"])");
    EXPECT_THROW(LocalizedDict::Ins().Load(LString::Load_UIPrefabText), Data::Json::JsonException);

    // Entries are stored in document order as they are read. Before is already in the map when the
    // number 5 raises, and After is not reached, so a failed load keeps what came before the bad
    // entry.
    content.Write("zh/UIPrefabText.json",
                  R"({"Before": "kept", "Number": 5, "After": "never read"})");
    EXPECT_THROW(LocalizedDict::Ins().Load(LString::Load_UIPrefabText), Data::Json::JsonException);
    EXPECT_EQ(LocalizedUtil::T("Before"), "kept");
    EXPECT_FALSE(LocalizedDict::Ins().Dict.contains("After"));
}

}  // namespace
}  // namespace KPlugin::Localization
