#include "foundation/engine/SecurePrefs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/settings/StoredSettings.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/KeyAssetResolver.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "tests/foundation/support/ScopedCulture.h"

namespace KPlugin {
namespace {

class SecurePrefsTest : public ::testing::Test {
protected:
    static void StoreRaw(std::string_view key, std::string_view storedText) {
        Engine::StoredSettings::Shared().SetString(SecurePrefs::StoredKey(key), storedText);
    }

    TestSupport::ScopedDataFolder data;
};

TEST_F(SecurePrefsTest, TypedValuesSurviveARestart) {
    SecurePrefs::SetString("ZVPass_Username", "玩家 one");
    SecurePrefs::SetInt("GameModule.UnlockedLevel", -42);
    SecurePrefs::SetLong("PlayerID", 9'000'000'000'123);
    SecurePrefs::SetFloat("getMoney", 0.5f);
    SecurePrefs::SetDouble("d", 12345.678901);
    SecurePrefs::SetBool("IsVip", true);
    TestSupport::ScopedDataFolder::ReopenSettings();

    EXPECT_EQ(SecurePrefs::GetString("ZVPass_Username"), "玩家 one");
    EXPECT_EQ(SecurePrefs::GetInt("GameModule.UnlockedLevel", 1), -42);
    EXPECT_EQ(SecurePrefs::GetLong("PlayerID"), 9'000'000'000'123);
    EXPECT_EQ(SecurePrefs::GetFloat("getMoney"), 0.5f);
    EXPECT_EQ(SecurePrefs::GetDouble("d"), 12345.678901);
    EXPECT_TRUE(SecurePrefs::GetBool("IsVip"));
}

TEST_F(SecurePrefsTest, NeitherKeyNorValueIsStoredInPlainText) {
    SecurePrefs::SetString("ZVPass_Password", "hunter2");
    TestSupport::ScopedDataFolder::ReopenSettings();
    const std::string file = data.Folder().Read("settings.txt");
    EXPECT_EQ(file.find("ZVPass_Password"), std::string::npos);
    EXPECT_EQ(file.find("hunter2"), std::string::npos);

    const std::string stored =
        SecurePrefs::StoredKey("a much longer logical key than thirty-two characters");
    EXPECT_EQ(stored.size(), 32u);
    EXPECT_EQ(SecurePrefs::StoredKey("x").size(), 32u);
}

TEST_F(SecurePrefsTest, MissingEmptyAndMistypedValuesGiveTheDefault) {
    EXPECT_EQ(SecurePrefs::GetString("UDID", "none"), "none");
    EXPECT_EQ(SecurePrefs::GetInt("freeTimeForCell", 5), 5);

    // The empty text enciphers to the empty text, which reads as nothing stored.
    SecurePrefs::SetString("lang", "");
    EXPECT_EQ(SecurePrefs::GetString("lang", "default"), "default");

    SecurePrefs::SetBool("flag", true);
    EXPECT_EQ(SecurePrefs::GetInt("flag", 7), 7);
    SecurePrefs::SetString("flag", " TRUE ");
    EXPECT_TRUE(SecurePrefs::GetBool("flag", false));
    SecurePrefs::SetString("flag", "yes");
    EXPECT_TRUE(SecurePrefs::GetBool("flag", true));
    EXPECT_FALSE(SecurePrefs::GetBool("flag", false));
}

TEST_F(SecurePrefsTest, FloatsFollowTheCultureTheyWereStoredUnder) {
    {
        TestSupport::ScopedCulture german("de-DE");
        SecurePrefs::SetFloat("getMoney", 0.5f);
        EXPECT_EQ(SecurePrefs::GetFloat("getMoney"), 0.5f);
    }
    TestSupport::ScopedCulture english("en-US");
    EXPECT_EQ(SecurePrefs::GetFloat("getMoney", -1.0f), -1.0f);
}

TEST_F(SecurePrefsTest, TrailingNulCharactersAreLost) {
    SecurePrefs::SetString("k", std::string("ab\0\0", 4));
    EXPECT_EQ(SecurePrefs::GetString("k"), "ab");
}

TEST_F(SecurePrefsTest, AStoredTextThatDeciphersToNothingReadsAsTheDefault) {
    SecurePrefs::SetString("lang", std::string("\0\0", 2));
    EXPECT_EQ(SecurePrefs::GetString("lang", "default"), "default") << "a cipher of NUL bytes";
    for (const char* blank : {" ", "\t\t", "\v", "\r"}) {
        StoreRaw("lang", blank);
        EXPECT_EQ(SecurePrefs::GetString("lang", "default"), "default") << "blank " << blank;
    }
}

TEST_F(SecurePrefsTest, UndecipherableValueReadsAsMissingWithAWarning) {
    const std::string wrongLength = "QUJDREU=";  // Base64 of five bytes: no whole cipher block
    for (const std::string& stored : {std::string("not base64 at all!"), wrongLength}) {
        Engine::LogRecorder log;
        StoreRaw("watchAdsTimes", stored);
        EXPECT_EQ(SecurePrefs::GetInt("watchAdsTimes", 3), 3) << stored;
        EXPECT_EQ(SecurePrefs::GetString("watchAdsTimes", "d"), "d") << stored;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "cannot be deciphered")) << stored;
        EXPECT_FALSE(log.Contains(stored)) << "the stored text itself is not logged";
    }
    // Writing again heals the entry.
    SecurePrefs::SetInt("watchAdsTimes", 4);
    EXPECT_EQ(SecurePrefs::GetInt("watchAdsTimes"), 4);
}

// Reads are not deciphered again while nothing changed, so each kind of change must still show.
TEST_F(SecurePrefsTest, AValueReadsAfreshWhenItsStoredTextOrTheKeyChanges) {
    SecurePrefs::SetInt("GameModule.NowLevel", 12);
    ASSERT_EQ(SecurePrefs::GetInt("GameModule.NowLevel"), 12);

    StoreRaw("GameModule.NowLevel", Security::AESUtil::DefaultEncrypt("13"));
    EXPECT_EQ(SecurePrefs::GetInt("GameModule.NowLevel"), 13) << "another writer of the store";

    TestSupport::TempFolder keys;
    keys.Write("AESKey.keypair", "key=another 16 b key\niv=and its own iv..\n");
    const auto packaged = Security::KeyAssetResolver::Install(
        std::make_shared<Security::FolderKeyAssetResolver>(keys.Path()));
    EXPECT_NE(SecurePrefs::GetString("GameModule.NowLevel"), "13") << "a new key asset";
    SecurePrefs::SetInt("GameModule.NowLevel", 14);
    EXPECT_EQ(SecurePrefs::GetInt("GameModule.NowLevel"), 14);

    Security::KeyAssetResolver::Install(packaged);
    EXPECT_NE(SecurePrefs::GetString("GameModule.NowLevel"), "14") << "the packaged key again";
    SecurePrefs::SetInt("GameModule.NowLevel", 15);
    TestSupport::ScopedDataFolder::ReopenSettings();
    EXPECT_EQ(SecurePrefs::GetInt("GameModule.NowLevel"), 15);
}

}  // namespace
}  // namespace KPlugin
