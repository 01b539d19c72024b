/*
 * Checks loading of files by web request: streaming assets, which a download may replace, and
 * files fetched from an address and kept on disk under a hash of it. Both go through UResources,
 * and the synchronous and asynchronous forms must agree on the source. The address tests use a
 * loopback server that counts its requests, so they can tell a cached answer from a fetched one.
 * Asynchronous answers need frames, which the loop supplies.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/files/AppFolders.h"
#include "net/resources/FileUrl.h"
#include "net/resources/UResources.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/net/resources/PatchFolders.h"
#include "tests/net/support/FrameLoop.h"

namespace KPlugin::Update {
namespace {

// The loop is needed for the asynchronous load, whose handler runs while frames are stepped.
class StreamingAssetTest : public ::testing::Test {
protected:
    NetTest::PatchFolders folders;
    NetTest::FrameLoop loop;
};

TEST_F(StreamingAssetTest, ADownloadedFileNamedWithoutItsExtensionWins) {
    folders.packaged.Put("streaming-assets/language.txt", "packaged");
    folders.packaged.Put("streaming-assets/notes.txt", "notes");
    const auto downloaded = folders.Download("language", "patched");

    // The lookup drops ".txt" before searching the downloads, so "language.txt" finds
    // "Update/language". "notes.txt" has no such download and falls back to the packaged file.
    EXPECT_EQ(ResManager::Ins().GetUpdatedStreamingAssetPath("language.txt"),
              "file://" + downloaded.string());
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Body(), "patched");
    const auto notes = UResources::LoadStreamingAsset("notes.txt");
    EXPECT_EQ(notes->Result(), Engine::WebResult::Success);
    EXPECT_EQ(notes->Body(), "notes");
    // A missing file still gives a request object; the failure is read from its Result(), so
    // callers must check that before using the body.
    EXPECT_EQ(UResources::LoadStreamingAsset("absent.txt")->Result(),
              Engine::WebResult::ConnectionError);

    std::string heard;
    UResources::LoadStreamingAssetAsync("language.txt",
                                        [&](Engine::WebRequest& done) { heard = done.Body(); });
    // Even a local file is not answered inside the call. The non-empty text then serves as the
    // sign that the handler has run.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(loop.StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "patched");
}

TEST(FileUrlTest, PathsBecomeAddressesThatNameTheSameFile) {
    // Slashes stay as separators while other special characters are escaped: "!" becomes %21.
    EXPECT_EQ(FileUrl("/data/Update/UI_!_MainBoard"), "file:///data/Update/UI_%21_MainBoard");
    // Left as they are, "#" would start a fragment and "%" an escape, and the address would name
    // another file. Here "a#b%c.txt" becomes "a%23b%25c.txt".
    EXPECT_EQ(FileUrl("/my games/a#b%c.txt"), "file:///my%20games/a%23b%25c.txt");
}

class AddressCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The route is set before the server starts. Its body, "picture", differs from what the
        // test later writes into the cache file.
        server.Routes().Get("/ad.png", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content("picture", "image/png");
        });
        server.Start();
        // The trailing slash belongs to the value, and the folder itself is not made here, so that
        // SaveAsset has to make it.
        dir = (folders.data.Path() / "ADImages").string() + "/";
    }

    NetTest::PatchFolders folders;
    NetTest::FrameLoop loop;
    Engine::Testing::LoopbackServer server;
    // Atomic because the server's handler counts on another thread than the one the test reads
    // from.
    std::atomic<int> hits{0};
    std::string dir;
};

TEST_F(AddressCacheTest, AFetchedFileIsKeptUnderItsAddressesHashAndServedFromThere) {
    const std::string url = server.Url("/ad.png");
    const auto fetched = UResources::LoadAsset(dir, url);
    EXPECT_EQ(fetched->Body(), "picture");
    EXPECT_EQ(hits, 1);

    ASSERT_TRUE(UResources::SaveAsset(dir, url, *fetched)) << "its folder is made when missing";
    const auto cacheFile = AddressCache::CacheFile(dir, url);
    EXPECT_EQ(Engine::Testing::ReadFileForTest(cacheFile), "picture");

    // Changes the cached bytes to something the server never sends. From here on "kept" means the
    // file was read and "picture" would mean a new fetch or a rewrite.
    Engine::Testing::WriteFileForTest(cacheFile, "kept");
    EXPECT_TRUE(UResources::SaveAsset(dir, url, *fetched));
    EXPECT_EQ(Engine::Testing::ReadFileForTest(cacheFile), "kept")
        << "an existing cache file is not written again";

    EXPECT_EQ(UResources::LoadAsset(dir, url)->Body(), "kept");
    std::string heard;
    UResources::LoadAssetAsync(dir, url, [&](Engine::WebRequest& done) { heard = done.Body(); });
    ASSERT_TRUE(loop.StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, "kept");
    EXPECT_EQ(hits, 1) << "the network was asked once";

    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(std::filesystem::exists(cacheFile));
    // The second removal finds no file and still answers true, so callers can remove without
    // looking first.
    EXPECT_TRUE(UResources::RemoveAsset(dir, url)) << "nothing to remove is no failure";
}

TEST_F(AddressCacheTest, TheHashIsFixedAcrossRunsAndKeepsItsSign) {
    struct Case {
        const char* url;
        std::int32_t hash;
    };
    // The names on disk are built from these values, so a changed hash would leave files kept by
    // earlier runs unfound. std::hash makes no such promise between programs.
    for (const Case& c : {Case{"", -2128831035}, Case{"a", -468965076}}) {
        EXPECT_EQ(AddressCache::Hash(c.url), c.hash) << c.url;
    }
    // The hash is printed as a signed number, so the minus sign is part of the file name.
    EXPECT_EQ(AddressCache::CacheFile("ADImages/", "a"),
              std::filesystem::path("ADImages/-468965076"));
}

TEST_F(AddressCacheTest, AFailedWriteIsLoggedAndAnswersFalse) {
    // A plain file stands where SaveAsset needs a folder, so the folder cannot be made and the
    // write fails.
    Engine::Testing::WriteFileForTest(folders.data.Path() / "blocked",
                                      "a file where a folder should be");
    const auto fetched = UResources::LoadAsset(dir, server.Url("/ad.png"));
    // Starts after the fetch, so the error found below comes from the save.
    Engine::LogRecorder log;
    EXPECT_FALSE(UResources::SaveAsset((folders.data.Path() / "blocked").string() + "/",
                                       server.Url("/ad.png"), *fetched));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot keep"));
}

}  // namespace
}  // namespace KPlugin::Update
