// The client against the content folder the build packages: the enciphered configuration, the
// table database, the key assets and the dictionaries of the three shipped languages.
#include <gtest/gtest.h>

#include <filesystem>

#include "BuildPaths.h"
#include "client/localization/LString.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedDict.h"
#include "client/localization/LocalizedUtil.h"
#include "foundation/files/FileRead.h"
#include "foundation/security/KeyAssetResolver.h"
#include "tests/client/support/ClientFixture.h"
#include "tests/client/support/CounterModule.h"

namespace GameClient {
namespace {

using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;
using KPlugin::Localization::LocalizedDict;
using KPlugin::Localization::LocalizedUtil;
namespace LString = KPlugin::Localization::LString;

const std::filesystem::path Packaged = std::filesystem::path(BALLSORT_BINARY_DIR) / "content";

class PackagedContentTest : public TestSupport::ClientFixture {
protected:
    PackagedContentTest() {
        Engine::AppFolders::SetContentPath(Packaged);
        KPlugin::Security::KeyAssetResolver::Install(
            std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(Packaged / "keys"));
    }
    ~PackagedContentTest() override {
        LocalizedDict::Ins().UnLoad();
        Localization::SetLanguage(previous);
    }

    LanguageEnum previous = Localization::Language();
};

TEST_F(PackagedContentTest, ConfigurationAndTablesReachTheClient) {
    const JRef<JObject> source = JObject::Parse(KPlugin::Files::ReadFileText(
        std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/config/ClientConfig.json"));
    ASSERT_TRUE(source);
    Client* client = CreateClient();
    TestSupport::CounterModule* tables = nullptr;
    client->AddModule(tables);
    Step(3);
    ASSERT_TRUE(client->Inited);
    EXPECT_EQ(startupFailure, nullptr);
    EXPECT_EQ(client->Config.Version, (*source)["Version"]->AsString());
    EXPECT_EQ(client->Config.VersionCode, (*source)["VersionCode"]->AsInt());
    EXPECT_EQ(client->Config.SupportIAP, (*source)["SupportIAP"]->AsBool());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "[ClientConfig]"));
    EXPECT_GT(tables->levels, 0);
}

TEST_F(PackagedContentTest, ShippedLanguagesHaveTheirDictionaries) {
    for (LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en}) {
        SCOPED_TRACE(KPlugin::Localization::LanguageName(language));
        log.Clear();
        LocalizedDict::Ins().UnLoad();
        Localization::SetLanguage(language);
        for (std::string_view dictionary :
             {LString::Load_ZuvoText, LString::Load_ScriptText, LString::Load_UIPrefabText}) {
            LocalizedDict::Ins().Load(dictionary);
        }
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""))
            << "no dictionary missing, no key repeated";
        EXPECT_NE(LocalizedUtil::T(LString::UTILITY_CHECKUPDATETIMER_1),
                  LString::UTILITY_CHECKUPDATETIMER_1);
    }
}

}  // namespace
}  // namespace GameClient
