/*
 * Checks that the lookup behind UResources prefers a file in the download folder to the packaged
 * resource of the same path, and when it lets go of what it has loaded. The tests put files into
 * both folders, ask through UResources, and look at ResManager::Ins() to see what is cached or
 * loading. Files put there before a test's first lookup are found without further steps; a
 * download added after a lookup needs ReadDownloadDir before the tests expect it to count.
 * Asynchronous answers come on a later frame of the loop, except when the object is cached or
 * there is nothing to open.
 */
#include "net/resources/ResManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture2D.h"
#include "foundation/security/KeyAssetResolver.h"
#include "net/resources/UResources.h"
#include "tests/net/resources/PatchFolders.h"
#include "tests/net/support/FrameLoop.h"

namespace KPlugin::Update {
namespace {

using Engine::Template;
using Engine::TextAsset;

// The name goes between two raw strings without escaping, so it must hold no quote or backslash.
// Node("Packaged") gives {"name": "Packaged"}.
std::string Node(const std::string& name) { return R"({"name": ")" + name + R"("})"; }
// Wraps one node as the only root: Scene("MenuRoot") gives {"roots": [{"name": "MenuRoot"}]}.
std::string Scene(const std::string& root) { return R"({"roots": [)" + Node(root) + "]}"; }

class ResManagerTest : public ::testing::Test {
protected:
    // Gives each test a packaged board whose root name differs from the downloaded one, so Name()
    // tells which folder answered.
    void SetUp() override { folders.packaged.Put("UI/MainBoard.json", Node("Packaged")); }

    // Declared before the loop, so the engine's paths are set before the loop exists and put back
    // only after it is destroyed.
    NetTest::PatchFolders folders;
    NetTest::FrameLoop loop;
};

TEST_F(ResManagerTest, WithoutADownloadFolderTheFirstLookupMakesItAndServesPackagedContent) {
    folders.packaged.Put("Data.json", R"({"Level": {}})");
    // Guards the premise: PatchFolders makes "Update" only in Download, which this test does not
    // call.
    ASSERT_FALSE(std::filesystem::exists(folders.data.Path() / "Update"));
    const auto data = UResources::LoadText("Data");
    EXPECT_TRUE(std::filesystem::is_directory(folders.data.Path() / "Update"));
    EXPECT_EQ(data, R"({"Level": {}})");
    EXPECT_EQ(UResources::LoadText("Missing"), std::nullopt);
}

TEST_F(ResManagerTest, ADownloadedFileShadowsThePackagedResourceAndIsReadOncePerScene) {
    // A resource path turns into a flat file name by writing "_!_" for the slash and leaving out
    // the extension: "UI/MainBoard" is looked up as "UI_!_MainBoard".
    const auto file = folders.Download("UI_!_MainBoard", Node("Downloaded"));
    const auto board = UResources::Load<Template>("UI/MainBoard");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Name(), "Downloaded");

    // With the file gone from disk, a second read could not give the board again, so the equal
    // pointer below proves the cache answered.
    std::filesystem::remove(file);
    EXPECT_EQ(UResources::Load<Template>("UI/MainBoard"), board)
        << "served from the cache, the file is not read again";
    // ReqFile still names the deleted file: it answers from the listing taken earlier and does not
    // look at the disk again.
    EXPECT_EQ(UResources::ReqFile("UI_!_MainBoard"), file);
    EXPECT_EQ(UResources::ReqFile("Nothing"), std::nullopt);
}

// Packaged pictures are packed; a patch still downloads a PNG, and it still replaces the picture.
TEST_F(ResManagerTest, ADownloadedPngReplacesAPackedPicture) {
    // Six by three pixels of four bytes, 72 bytes in all; the row length passed below is 6 * 4 =
    // 24 bytes.
    const std::vector<std::uint8_t> pixels(6 * 3 * 4, 255);
    folders.packaged.Put("Style_WallPaper/Style1_WallPaper.pix",
                         Engine::PackedPicture::Encode(pixels.data(), 6 * 4, {6, 3}, 1));
    EXPECT_EQ(UResources::Load<Engine::Texture2D>("Style_WallPaper/Style1_WallPaper")->size,
              (Engine::TextureSize{6, 3}));
    folders.Download("Style_WallPaper_!_Style1_WallPaper", Engine::Testing::PngBytes(4, 2));
    // The load above has already made the lookup read the folder, so the PNG added since then is
    // not seen until this call. The sizes differ, 6x3 against 4x2, to show which picture was
    // served.
    ResManager::Ins().ReadDownloadDir();
    EXPECT_EQ(UResources::Load<Engine::Texture2D>("Style_WallPaper/Style1_WallPaper")->size,
              (Engine::TextureSize{4, 2}));
}

TEST_F(ResManagerTest, PackagedResourcesAreLeftToTheEnginesOwnCache) {
    const auto first = UResources::Load<Template>("UI/MainBoard");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Packaged");
    // IsCached speaks of ResManager's own cache, which holds downloaded objects. Keeping packaged
    // ones out of it lets the download below win without anything to evict first.
    EXPECT_FALSE(ResManager::Ins().IsCached("UI/MainBoard"));
    // A download that arrives later takes over once the folder is read again.
    folders.Download("UI_!_MainBoard", Node("Downloaded"));
    ResManager::Ins().ReadDownloadDir();
    EXPECT_EQ(UResources::Load<Template>("UI/MainBoard")->Name(), "Downloaded");
}

TEST_F(ResManagerTest, AnUnreadableDownloadGivesNothingAndACachedObjectOfAnotherTypeIsAnError) {
    // JSON cut off after the key, so parsing fails. The caller gets null and the error names the
    // resource path, not the file name; the lookup does not throw.
    folders.Download("UI_!_Broken", "{\"name\": ");
    folders.Download("UI_!_Text", Node("AsText"));
    Engine::LogRecorder log;
    EXPECT_EQ(UResources::Load<Template>("UI/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "UI/Broken"));

    // This load must come first: it caches the object under "UI/Text" as a TextAsset. The Template
    // request then finds an entry of the wrong type and gets null with an error, although the
    // file's text would parse as a node.
    ASSERT_TRUE(UResources::Load<TextAsset>("UI/Text"));
    EXPECT_EQ(UResources::Load<Template>("UI/Text"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"UI/Text\" was loaded as another type"));
}

TEST_F(ResManagerTest, ADownloadedPictureIsReadOnceAsTextureAndSpriteUntilTheFolderIsReRead) {
    const std::string wallpaper = "Style_WallPaper/Style3_WallPaper";
    // The packaged picture is 4x4 and the download 6x10, so a width of 6 can only come from the
    // download.
    folders.packaged.PutPng(wallpaper + ".png", 4, 4);
    folders.Download("Style_WallPaper_!_Style3_WallPaper", Engine::Testing::PngBytes(6, 10));
    Engine::LogRecorder log;

    const auto texture = UResources::Load<Engine::Texture2D>(wallpaper);
    // Texture and sprite share one path, yet this is not the type clash of the test above: the
    // sprite is built around the cached texture, which is why both hold the same pointer and no
    // "another type" error is logged.
    const auto sprite = UResources::Load<Engine::Sprite>(wallpaper);
    ASSERT_TRUE(texture && sprite);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->Width(), 6) << "the downloaded picture, not the packaged one";
    std::shared_ptr<const Engine::Sprite> later;
    UResources::LoadAsync<Engine::Sprite>(wallpaper, [&later](auto loaded) { later = loaded; });
    ASSERT_TRUE(later) << "answered at once from the cached picture";
    EXPECT_EQ(later->texture, texture);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "another type"));

    // Writes over the same file with an 8x2 picture. The re-read has to drop both the texture and
    // the sprite; if one stayed, the width or the pointer comparison below would fail.
    folders.Download("Style_WallPaper_!_Style3_WallPaper", Engine::Testing::PngBytes(8, 2));
    ResManager::Ins().ReadDownloadDir();
    const auto patched = UResources::Load<Engine::Sprite>(wallpaper);
    ASSERT_TRUE(patched);
    EXPECT_EQ(patched->Width(), 8) << "a new download replaces the picture";
    EXPECT_EQ(UResources::Load<Engine::Texture2D>(wallpaper), patched->texture);
}

TEST_F(ResManagerTest, AsynchronousCallersOfOnePathShareOneLoadAndHearInTheOrderTheyAsked) {
    folders.Download("UI_!_MainBoard", Node("Downloaded"));
    std::vector<std::pair<std::string, std::shared_ptr<const Template>>> heard;
    // Makes a handler that records who was answered and with what. The name is captured by value
    // because the handler runs after listen has returned.
    auto listen = [&heard](std::string who) {
        return [&heard, who](std::shared_ptr<const Template> board) {
            heard.emplace_back(who, board);
        };
    };
    UResources::LoadAsync<Template>("UI/MainBoard", listen("first"));
    UResources::LoadAsync<Template>("UI/MainBoard", listen("second"));
    EXPECT_TRUE(heard.empty()) << "answered on a later frame";
    EXPECT_TRUE(ResManager::Ins().IsLoading("UI/MainBoard"));

    // One frame finishes the load and answers both callers. The equal pointers below show that a
    // single object was made for the two requests.
    loop.world.Step(0.01f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "first");
    EXPECT_EQ(heard[1].first, "second");
    ASSERT_TRUE(heard[0].second);
    EXPECT_EQ(heard[0].second, heard[1].second);
    EXPECT_FALSE(ResManager::Ins().IsLoading("UI/MainBoard"));

    UResources::LoadAsync<Template>("UI/MainBoard", listen("cached"));
    ASSERT_EQ(heard.size(), 3u) << "a cached object is handed over at once";
    EXPECT_EQ(heard[2].second, heard[0].second);
}

// A re-read of the folder drops the waiting queues; the load already running must still answer
// the callers it was started for, and must not hand its object to loads started after the re-read.
TEST_F(ResManagerTest, ALoadOverlappedByAReReadAnswersItsOwnCallersAndCachesNothing) {
    folders.Download("UI_!_MainBoard", Node("Downloaded"));
    std::shared_ptr<const Template> before, after;
    int beforeCalls = 0;
    UResources::LoadAsync<Template>("UI/MainBoard", [&](std::shared_ptr<const Template> t) {
        before = t;
        ++beforeCalls;
    });
    // Falls between the start of the first load and its answer, as no frame has run yet. The
    // second request therefore starts a load of its own instead of joining the first.
    ResManager::Ins().ReadDownloadDir();
    UResources::LoadAsync<Template>("UI/MainBoard",
                                    [&](std::shared_ptr<const Template> t) { after = t; });

    loop.world.Step(0.01f);
    // Exactly one call: the first caller is neither forgotten when the queues are dropped nor
    // answered again by the second load.
    EXPECT_EQ(beforeCalls, 1);
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_NE(before, after) << "each load answers its own queue";
    EXPECT_EQ(UResources::Load<Template>("UI/MainBoard"), after)
        << "only the load after the re-read is cached";
}

TEST_F(ResManagerTest, ASceneChangeEmptiesTheCachesOneFrameLater) {
    folders.packaged.Put("Scenes/Menu.json", Scene("MenuRoot"));
    folders.Download("UI_!_MainBoard", Node("Downloaded"));
    ASSERT_TRUE(UResources::Load<Template>("UI/MainBoard"));

    loop.world.Scenes().Load("Menu");
    // The cache outlasts the Load call itself and is emptied during the frames that follow; the
    // test looks again after two of them.
    EXPECT_TRUE(ResManager::Ins().IsCached("UI/MainBoard"));
    loop.world.Step(0.01f);
    loop.world.Step(0.01f);
    EXPECT_FALSE(ResManager::Ins().IsCached("UI/MainBoard"));
}

TEST_F(ResManagerTest, ADownloadedSceneIsLoadableOnceRequested) {
    folders.packaged.Put("Scenes/Menu.json", Scene("PackagedMenu"));
    // A downloaded scene is stored under its bare name, "Menu", while the packaged one lies at
    // "Scenes/Menu.json".
    folders.Download("Menu", Scene("PatchedMenu"));
    folders.Download("Broken", "not a scene");
    folders.Download("Level", Scene("PatchedLevel"));

    // The request must come before Scenes().Load: it is what makes the world open the downloaded
    // scene in place of the packaged one.
    EXPECT_TRUE(UResources::ReqScene("Menu"));
    loop.world.Scenes().Load("Menu");
    EXPECT_TRUE(loop.world.FindNode("PatchedMenu"));

    EXPECT_FALSE(UResources::ReqScene("Broken")) << "an unreadable download with no packaged scene";
    EXPECT_FALSE(UResources::ReqScene("Nowhere"));

    std::vector<bool> answers;
    UResources::ReqSceneAsync("Level", [&](bool ok) { answers.push_back(ok); });
    // The second request arrives while the first is under way; each caller gets its own answer
    // after the one frame.
    UResources::ReqSceneAsync("Level", [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    loop.world.Step(0.01f);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    UResources::ReqSceneAsync("Nowhere", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.size(), 3u) << "nothing to open: answered at once";
    EXPECT_FALSE(answers.back());
}

TEST_F(ResManagerTest, KeyAssetsComeThroughTheLookup) {
    // Both folders hold the key asset under different contents. The packaged one sits in "keys"
    // with an extension, the downloaded one is found by the bare asset name.
    folders.packaged.Put("keys/AESKey.keypair", "key=packaged-key-16b\niv=packaged-iv-16by\n");
    folders.Download("AESKey", "key=patched-key-16by\niv=patched-iv-16byt\n");
    UResources::InstallKeyAssetResolver();
    EXPECT_EQ(KPlugin::Security::KeyAssetResolver::Current().Resolve("AESKey").key,
              "patched-key-16by");
    // A name found in neither folder ends in an exception, not in an empty key that a caller might
    // go on to use.
    EXPECT_THROW(KPlugin::Security::KeyAssetResolver::Current().Resolve("NoKey"),
                 KPlugin::Security::KeyAssetNotFound);
    // The resolver is reached through a static Current(), so it outlives this test's folders.
    // Taking it out keeps later tests in the same process from resolving through it.
    KPlugin::Security::KeyAssetResolver::Install(nullptr);
}

}  // namespace
}  // namespace KPlugin::Update
