/*
 * Checks where ClientConfig gets its values and which source wins. Load reads an encrypted
 * document, a downloaded copy before the packaged one, and falls back to the defaults with a
 * warning when it can use neither. The native, server and third layers arrive through the Update
 * calls and are merged key by key, third over server over native, and the fields are refreshed
 * from the result. The fixture points the content and data folders at temporary ones and records
 * the log, so each test decides what Load finds.
 */
#include "client/ClientConfig.h"

#include <gtest/gtest.h>

#include <optional>

#include "client/localization/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/security/DESUtil.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace GameClient {
namespace {

using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;

JRef<JObject> Layer(std::string_view json) { return JObject::Parse(json); }

class ClientConfigTest : public ::testing::Test {
protected:
    // The language is shared by the whole process, so a test that changes it would otherwise pass
    // its choice on to the tests after it.
    ~ClientConfigTest() override { Localization::SetLanguage(previousLanguage); }

    // Writes the packaged document in its encrypted form, the form Load deciphers. It has to be
    // called before Load.
    void Package(std::string_view json) const {
        content.Write("ClientConfig.txt", KPlugin::Security::DESUtil::DefaultEncrypt(json));
    }

    // Members are destroyed in reverse order, so the world and the log recorder are gone before
    // the temporary folders.
    TestSupport::ScopedDataFolder keys;
    TestSupport::ScopedContentFolder content;
    Engine::World world;
    Engine::LogRecorder log;
    // Read while the fixture is built, before a test body can change the language.
    LanguageEnum previousLanguage = Localization::Language();
};

TEST_F(ClientConfigTest, PackagedDocumentSetsTheSevenPackagedFieldsOnly) {
    // Nine members are given and seven are taken. is_time 5 and SupportFeedback false are ignored,
    // so these fields keep their defaults, 120 and true.
    Package(R"({"Version": "1.2.3", "VersionCode": 12, "TVMode": true, "Log": true, "ShowFPS": true,
                "KGameAppID": "app-7", "SupportIAP": true, "is_time": 5, "SupportFeedback": false})");
    const ClientConfig config = ClientConfig::Load();
    EXPECT_EQ(config.Version, "1.2.3");
    EXPECT_EQ(config.VersionCode, 12);
    EXPECT_TRUE(config.TVMode);
    EXPECT_TRUE(config.Log);
    EXPECT_TRUE(config.ShowFPS);
    EXPECT_EQ(config.KGameAppID, "app-7");
    EXPECT_TRUE(config.SupportIAP);
    EXPECT_EQ(config.is_time, 120) << "remote fields come from the remote layers only";
    EXPECT_TRUE(config.SupportFeedback);
    // Version and VersionCode were loaded as well, but ToJson leaves them out.
    EXPECT_EQ(
        config.ToJson()->ToString(),
        R"({"TVMode":true,"Log":true,"ShowFPS":true,"KGameAppID":"app-7","SupportIAP":true})");
}

TEST_F(ClientConfigTest, ADownloadedDocumentWinsOverThePackagedOne) {
    Package(R"({"VersionCode": 12})");
    // The downloaded copy lies in the data folder without an extension and is encrypted like the
    // packaged one.
    keys.Folder().Write("Update/ClientConfig",
                        KPlugin::Security::DESUtil::DefaultEncrypt(R"({"VersionCode": 13})"));
    EXPECT_EQ(ClientConfig::Load().VersionCode, 13);
}

TEST_F(ClientConfigTest, MissingOrUndecipherableDocumentLeavesTheDefaults) {
    // No file, a text that is not Base64, and one that looks like Base64 but yields no document.
    // The round without a file has to come first, because nothing removes the file between rounds.
    for (const std::optional<std::string>& packaged :
         {std::optional<std::string>(), std::optional<std::string>("not Base64 at all!"),
          std::optional<std::string>("QUJDREU=")}) {
        // Without this a warning from an earlier round would satisfy the check below.
        log.Clear();
        if (packaged) content.Write("ClientConfig.txt", *packaged);
        const ClientConfig config = ClientConfig::Load();
        EXPECT_EQ(config.VersionCode, 0);
        EXPECT_FALSE(config.SupportIAP);
        EXPECT_EQ(config.TypeName, "test");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "using the defaults"));
    }
}

TEST_F(ClientConfigTest, StrongerLayersWinWhateverOrderTheyArriveIn) {
    ClientConfig config;
    // The strongest layer arrives first and the weakest last. If the latest update simply won,
    // is_time would end at 10 and is_level at 2; by strength they are 60 and 4. Guide_arrow is in
    // the native layer alone, so its 3 shows through.
    config.UpdateThirdConfig(Layer(R"({"is_time": 60})"));
    config.UpdateServerConfig(Layer(R"({"is_time": 30, "is_level": 4})"));
    config.UpdateNativeConfig(Layer(R"({"is_time": 10, "is_level": 2, "Guide_arrow": 3})"));
    EXPECT_EQ(config.is_time, 60);
    EXPECT_EQ(config.is_level, 4);
    EXPECT_EQ(config.Guide_arrow, 3);
    EXPECT_EQ(config["is_level"]->OptInt(0), 4);

    // A null in the third layer lets the server layer show through again.
    config.UpdateThirdConfig(Layer(R"({"is_time": null})"));
    EXPECT_EQ(config.is_time, 30);
    // A key that no layer holds still gives a token that can be asked, not a null reference.
    EXPECT_TRUE(config["missing"]->IsNone());
}

TEST_F(ClientConfigTest, KeysAreIndependentAndBadValuesKeepTheCurrentOne) {
    ClientConfig config;
    config.UpdateServerConfig(Layer(R"({"Reward_IS_Switch": 1})"));
    EXPECT_EQ(config.Reward_IS_Switch, 1);
    EXPECT_EQ(config.is_time, 120);
    // This second server update does not name Reward_IS_Switch, which keeps its 1: an update is
    // merged into its layer and does not replace it.
    config.UpdateServerConfig(Layer(R"({"is_time": 45})"));
    EXPECT_EQ(config.Reward_IS_Switch, 1);
    EXPECT_EQ(config.is_time, 45);

    // The object given for is_time cannot be read as a number, so the field stays at 45, the value
    // from the update before and not the default 120. The other two members are still applied.
    config.UpdateServerConfig(
        Layer(R"({"is_time": {"not": "a number"}, "TypeName": 7, "SupportShare": "false"})"));
    EXPECT_EQ(config.is_time, 45);
    EXPECT_EQ(config.TypeName, "7") << "a number reads as its text";
    EXPECT_FALSE(config.SupportShare) << "a text reads as the boolean it spells";
}

TEST_F(ClientConfigTest, AdHideTimeIsOnlyEverWhatALayerHolds) {
    ClientConfig config;
    config.UpdateNativeConfig(Layer(R"({"AdHideTime": [[1, 5], [9, 18]]})"));
    ASSERT_TRUE(config.AdHideTime);
    EXPECT_EQ(config.AdHideTime->ToString(), "[[1,5],[9,18]]");

    // A value assigned straight to the field does not survive an update. Other fields keep their
    // current value when no layer names them; this one is emptied.
    ClientConfig other;
    other.AdHideTime = config.AdHideTime;
    other.UpdateServerConfig(Layer(R"({"is_time": 1})"));
    EXPECT_FALSE(other.AdHideTime);
}

TEST_F(ClientConfigTest, SupportCashFollowsTheLanguage) {
    struct Case {
        LanguageEnum language;
        bool hongBao;
        bool paypal;
        bool cash;
    };
    // With en the result follows IsShowPaypal, with zh it follows IsShowHongBao. The last case
    // shows that zht does not count as zh: the same switches that give true for zh give false
    // here.
    for (const Case& c :
         {Case{LanguageEnum::en, false, true, true}, Case{LanguageEnum::zh, false, true, false},
          Case{LanguageEnum::en, true, false, false}, Case{LanguageEnum::zh, true, false, true},
          Case{LanguageEnum::zht, true, false, false}}) {
        // Set before the layer arrives, so that the update already works with this case's
        // language.
        Localization::SetLanguage(c.language);
        ClientConfig config;
        JRef<JObject> layer = JObject::New();
        layer->Set("IsShowHongBao", c.hongBao);
        layer->Set("IsShowPaypal", c.paypal);
        config.UpdateServerConfig(layer);
        EXPECT_EQ(config.SupportCash, c.cash) << KPlugin::Localization::LanguageName(c.language);
    }
}

TEST_F(ClientConfigTest, EveryUpdateIsAnnouncedAnAbsentOneChangesNothing) {
    ClientConfig config;
    int changes = 0;
    config.OnChange = [&] { ++changes; };
    config.UpdateNativeConfig(Layer(R"({"is_level": 9})"));
    // An empty reference still calls OnChange, hence two changes, but is_level keeps its 9 and
    // ThirdConfig is an empty object, not null.
    config.UpdateThirdConfig({});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(config.is_level, 9);
    EXPECT_EQ(config.ThirdConfig->Count(), 0);
}

TEST_F(ClientConfigTest, NestedObjectsMergeMemberByMember) {
    ClientConfig config;
    // Both updates go to the same layer under the same key. Replacing the whole member would lose
    // coins_100.
    config.UpdateNativeConfig(Layer(R"({"IAPPrice": {"coins_100": "$0.99"}})"));
    config.UpdateNativeConfig(Layer(R"({"IAPPrice": {"vip_week": "$4.99"}})"));
    EXPECT_EQ(config["IAPPrice"]->ToString(), R"({"coins_100":"$0.99","vip_week":"$4.99"})");
}

}  // namespace
}  // namespace GameClient
