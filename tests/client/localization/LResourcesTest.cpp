// Localized lookups over the patch-aware resources: the order of the attempts for each call, and a
// downloaded file winning over the packaged one.
#include "client/localization/LResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "client/localization/Localization.h"
#include "engine/application/ServiceHooks.h"
#include "engine/core/World.h"
#include "engine/resources/TextAsset.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace KPlugin::Localization {
namespace {

class LResourcesTest : public ::testing::Test {
protected:
    LResourcesTest() { Localization::SetLanguage(LanguageEnum::zh); }
    ~LResourcesTest() override { Localization::SetLanguage(previous); }

    // A file in the download folder; the lookup lists the folder again, as after an update.
    void Download(const std::string& name, const std::string& text) const {
        data.Folder().Write("Update/" + name, text);
        Update::ResManager::Ins().ReadDownloadDir();
    }

    // Answered on a later frame, or at once for an object the lookup has cached.
    std::optional<std::string> LoadLater(std::string_view path) {
        std::optional<std::string> heard;
        bool answered = false;
        LResources::LoadAsync<Engine::TextAsset>(
            path, [&](std::shared_ptr<const Engine::TextAsset> text) {
                answered = true;
                if (text) heard = text->text;
            });
        for (int frame = 0; frame < 10 && !answered; ++frame) world.Step(0.01f);
        EXPECT_TRUE(answered);
        return heard;
    }

    std::optional<std::string> StreamLater(std::string_view path) {
        std::optional<std::string> heard;
        bool answered = false;
        LResources::LoadStreamingAssetAsync(path, [&](Engine::WebRequest& request) {
            answered = true;
            heard = LResources::Text(request);
        });
        for (int frame = 0; frame < 500 && !answered; ++frame) world.Step(0.01f);
        EXPECT_TRUE(answered);
        return heard;
    }

    LanguageEnum previous = Localization::Language();
    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    Engine::World world;
    Engine::ServiceHooks hooks{world};
};

TEST_F(LResourcesTest, LoadTriesTheLanguageThenEnglishThenThePlainPath) {
    content.Write("ScriptText.json", "plain");
    EXPECT_EQ(LResources::LoadText("ScriptText"), "plain");
    content.Write("en/ScriptText.json", "english");
    EXPECT_EQ(LResources::LoadText("ScriptText"), "english");
    content.Write("zh/ScriptText.json", "chinese");
    EXPECT_EQ(LResources::LoadText("ScriptText"), "chinese");
    EXPECT_EQ(LResources::LoadText("Missing"), std::nullopt);
}

TEST_F(LResourcesTest, LoadAsyncTriesTheLanguageThenThePlainPathOnly) {
    content.Write("en/Tips.json", "english");
    EXPECT_EQ(LoadLater("Tips"), std::nullopt) << "no English attempt";
    content.Write("Tips.json", "plain");
    EXPECT_EQ(LoadLater("Tips"), "plain");
    content.Write("zh/Tips.json", "chinese");
    EXPECT_EQ(LoadLater("Tips"), "chinese");
}

TEST_F(LResourcesTest, StreamedFilesTryTheLanguageThenThePlainPath) {
    content.WriteStreamingAsset("en/notes.txt", "english");
    EXPECT_EQ(LResources::Text(*LResources::LoadStreamingAsset("notes.txt")), std::nullopt);
    EXPECT_EQ(StreamLater("notes.txt"), std::nullopt);
    content.WriteStreamingAsset("notes.txt", "plain");
    EXPECT_EQ(LResources::Text(*LResources::LoadStreamingAsset("notes.txt")), "plain");
    EXPECT_EQ(StreamLater("notes.txt"), "plain");
    content.WriteStreamingAsset("zh/notes.txt", "chinese");
    EXPECT_EQ(LResources::Text(*LResources::LoadStreamingAsset("notes.txt")), "chinese");
    EXPECT_EQ(StreamLater("notes.txt"), "chinese");
}

TEST_F(LResourcesTest, DownloadedFilesWinOverPackagedOnes) {
    content.Write("zh/ScriptText.json", "packaged");
    content.WriteStreamingAsset("language.txt", "zht");
    EXPECT_EQ(LResources::ReqFile("ScriptText"), std::nullopt);

    Download("ScriptText", "downloaded plain");
    EXPECT_EQ(LResources::LoadText("ScriptText"), "packaged") << "the language's own comes first";
    EXPECT_EQ(LResources::ReqFile("ScriptText")->filename(), "ScriptText");

    Download("zh_!_ScriptText", "downloaded");
    EXPECT_EQ(LResources::LoadText("ScriptText"), "downloaded");
    EXPECT_EQ(LoadLater("ScriptText"), "downloaded");
    EXPECT_EQ(LResources::ReqFile("ScriptText")->filename(), "zh_!_ScriptText");

    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::zht);
    Download("language", "en");
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::en);
}

}  // namespace
}  // namespace KPlugin::Localization
