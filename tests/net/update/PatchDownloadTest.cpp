// Patch files downloaded from the local service into the download folder: what goes live, when,
// and what stays as it was when a download goes wrong.
#include <gtest/gtest.h>

#include "engine/resources/TextAsset.h"
#include "foundation/files/FileRead.h"
#include "foundation/security/MD5Util.h"
#include "net/resources/ResManager.h"
#include "net/resources/UResources.h"
#include "net/update/PatchFolder.h"
#include "tests/engine/web/LoopbackServer.h"
#include "tests/net/update/UpdateFixture.h"

namespace KPlugin::Update {
namespace {

using Calls = std::vector<std::string>;

constexpr const char* WORDS = "WordFilter";
constexpr const char* ONE_FILE =
    R"({"PatchVersion": 1, "Info": "words", "Patches": {"WordFilter": {"Version": 1}}})";

// The request pump reports a request's last progress after its answer, so the order of a
// downloaded file's progress among the other calls is the pump's, not the manager's.
Calls WithoutProgress(const Calls& calls) {
    // The trailing space in the prefix limits the filter to entries of the form "Progress name
    // n/m".
    Calls kept;
    for (const std::string& call : calls)
        if (!call.starts_with("Progress ")) kept.push_back(call);
    return kept;
}

// Each test starts with a packaged copy of the word file and a published patch for it. The two
// have different contents, so the text served tells which copy won.
class PatchDownloadTest : public UpdateFixture {
protected:
    void SetUp() override {
        folders.packaged.Put("WordFilter.txt", "packaged");
        PublishFile(WORDS, "patched");
        Publish(ONE_FILE);
    }
    // Reads through the resource lookup instead of from disk, so it shows what the game would get.
    // A file that is not found reads as empty.
    std::string Words() {
        const auto text = UResources::LoadText(WORDS);
        return text ? *text : "";
    }
};

// The 7 in "FindPatch words 7" is the size of "patched" in bytes. The packaged text must be served
// until the check has run, and the patched one afterwards.
TEST_F(PatchDownloadTest, APatchIsVerifiedOverridesThePackagedFileAndSurvivesARestart) {
    Manager().Init(VERSION, true);
    EXPECT_EQ(Words(), "packaged");
    Check();
    ASSERT_TRUE(RunUntil("Pass"));
    EXPECT_EQ(WithoutProgress(listener->calls), (Calls{"FindPatch words 7", "DownloadFinish",
                                                       "VerifyStart", "VerifySuccess", "Pass"}));
    EXPECT_TRUE(listener->Saw("Progress WordFilter 1/1"));
    EXPECT_GE(listener->partialProgress, 1);
    EXPECT_EQ(Words(), "patched");
    EXPECT_EQ(Manager().PatchVersionCode(), 1);
    const std::string index = Files::ReadFileText(UpdateManager::Full_Index_File_Path());
    EXPECT_EQ(index.find("WordFilter"), std::string::npos) << "the index is stored enciphered";
    EXPECT_EQ(Checks().size(), 2u) << "the download ends with a second check";

    // A new run: fresh managers read the same folder.
    Engine::Destroy(Manager().GetNode());
    Engine::Destroy(ResManager::Ins().GetNode());
    loop.world.Step(0.01f);
    Manager().Init(VERSION, true);
    // No check runs in this second life, so the version and the patched file can only come from
    // what the first run stored on disk.
    EXPECT_EQ(Manager().PatchVersionCode(), 1);
    EXPECT_EQ(Words(), "patched");
}

struct BrokenDownload {
    const char* name;
    const char* fault;  // of the service, for the one file request
    bool stalls;
};

class BrokenDownloadTest : public PatchDownloadTest,
                           public ::testing::WithParamInterface<BrokenDownload> {};

// A failed download must leave everything as it was: the earlier download is still on disk and
// still served, the version stays 0 and no index is written.
TEST_P(BrokenDownloadTest, FailsAndTheOldFileStaysServed) {
    folders.Download(WORDS, "old download");
    Manager().Init(VERSION, true);
    // The listener stops at FindPatch instead of going on by itself. That leaves a gap to set the
    // fault after the check has been answered, so the fault meets the file request and not the
    // check.
    listener->followPatches = false;
    Check();
    ASSERT_TRUE(RunUntil("FindPatch"));
    service.SetFault(GetParam().fault, 1, 30);
    Manager().GotoPatchUpdate();
    if (GetParam().stalls) {
        // Twenty-one steps of a second each carry the world's clock past the download's time limit
        // without the test waiting that long in real time.
        for (int i = 0; i < 21; ++i) loop.world.Step(1);
        EXPECT_EQ(listener->calls.back(), "DownloadFail TimeOut");
    } else {
        // The result is not tested here because the assertion below covers it and prints the calls
        // when it fails.
        RunUntil("DownloadFail");
    }
    ASSERT_TRUE(listener->Saw("DownloadFail")) << ::testing::PrintToString(listener->calls);
    EXPECT_FALSE(listener->Saw("DownloadFinish"));
    EXPECT_EQ(ReadDownloaded(WORDS), "old download");
    EXPECT_EQ(Words(), "old download");
    EXPECT_EQ(Manager().PatchVersionCode(), 0);
    EXPECT_FALSE(std::filesystem::exists(UpdateManager::Full_Index_File_Path()))
        << "nothing recorded";
    EXPECT_FALSE(Manager().IsDownloading()) << "a later check may download again";
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenDownloadTest,
                         ::testing::Values(BrokenDownload{"WrongDigest", "corrupt", false},
                                           BrokenDownload{"NotFound", "missing", false},
                                           BrokenDownload{"Reset", "reset", false},
                                           BrokenDownload{"Stall", "slow", true}),
                         [](const ::testing::TestParamInfo<BrokenDownload>& param) {
                             return param.param.name;
                         });

class EscapingNameTest : public PatchDownloadTest,
                         public ::testing::WithParamInterface<const char*> {};

// Each name is one that could lead out of the download folder or is not a plain file name there.
// The patch has to fail by name before any request is made, and the save file has to keep its
// content.
TEST_P(EscapingNameTest, IsRefusedAsAFailedPatchAndNothingOutsideIsTouched) {
    const std::filesystem::path save = folders.data.Path() / "SaveData";
    Engine::Testing::WriteFileForTest(save, "progress");
    std::string name;  // as JSON text
    // A backslash must be doubled inside a JSON string: the name ..\SaveData is written as
    // ..\\SaveData and is parsed back to the single one.
    for (const char c : std::string(GetParam()))
        name += c == '\\' ? std::string("\\\\") : std::string(1, c);
    // Published with a digest, so only the name can stop it; a deletion would be stopped too.
    Publish(R"({"PatchVersion": 1, "Patches": {")" + name + R"(": {"Version": 1, "MD5": ")" +
            Security::MD5Util::GetMD5("progress") + R"("}, "Gone": {"Version": 1, "MD5": ""}}})");
    Manager().Init(VERSION, true);
    Check();
    ASSERT_TRUE(RunUntil("DownloadFail"));
    EXPECT_NE(listener->calls.back().find("refused the patch name"), std::string::npos)
        << listener->calls.back();
    EXPECT_TRUE(Downloads().empty());
    EXPECT_EQ(Files::ReadFileText(save), "progress");
}

INSTANTIATE_TEST_SUITE_P(Names, EscapingNameTest,
                         ::testing::Values("../SaveData", ".patchIndex", "sub/File", "..",
                                           "..\\SaveData"));

// The lookup is sampled while the patch is still under way, at the moment the deletion is
// reported. By then the old picture must be gone, while the downloaded file must not be listed
// until the whole patch goes through.
TEST_F(PatchDownloadTest, ADeletionLeavesTheLookupAtOnceNewFilesAtTheEnd) {
    folders.Download("Old_Picture", "old");
    folders.Download(WORDS, "old words");
    Manager().Init(VERSION, true);
    EXPECT_TRUE(UResources::ReqFile("Old_Picture"));
    PublishFile("Fresh", "fresh");
    Publish(R"({"PatchVersion": 1, "Patches": {"Fresh": {"Version": 1},
               "Old_Picture": {"Version": 1, "MD5": ""}, "Gone_Already": {"Version": 1, "MD5": ""}}})");
    std::vector<std::string> seen;
    listener->onProgress = [&](const std::string& name) {
        if (name == "Old_Picture")
            seen.push_back(std::string(UResources::ReqFile("Old_Picture") ? "listed" : "gone") +
                           (UResources::ReqFile("Fresh") ? " fresh" : " no fresh"));
    };
    Check();
    ASSERT_TRUE(RunUntil("Pass"));
    // A single entry also shows that the deletion is reported just once.
    EXPECT_EQ(seen, Calls{"gone no fresh"});
    EXPECT_FALSE(std::filesystem::exists(DownloadDir() / "Old_Picture"));
    EXPECT_TRUE(UResources::ReqFile("Fresh"));
    EXPECT_EQ(Downloads().size(), 1u) << "deletions fetch nothing";
    // Deletions count towards the total along with downloads: one file and two deletions make 3. A
    // file that was already absent still gets its step and does not fail the patch.
    EXPECT_TRUE(listener->Saw("Progress Old_Picture 2/3"));
    EXPECT_TRUE(listener->Saw("Progress Gone_Already 3/3"));
}

// With nothing to fetch, the order of progress does not depend on the request pump, so the whole
// list of calls is compared. The patch has no "Info", which leaves two spaces before the size 0.
TEST_F(PatchDownloadTest, OnlyDeletionsFinishWithoutAnyDownload) {
    folders.Download("A", "a");
    folders.Download("B", "b");
    Publish(R"({"PatchVersion": 1, "Patches": {"A": {"Version": 1, "MD5": ""},
               "B": {"Version": 1, "MD5": ""}}})");
    Manager().Init(VERSION, true);
    Check();
    ASSERT_TRUE(RunUntil("Pass"));
    EXPECT_EQ(listener->calls, (Calls{"FindPatch  0", "Progress A 1/2", "Progress B 2/2",
                                      "DownloadFinish", "VerifyStart", "VerifySuccess", "Pass"}));
    EXPECT_TRUE(Downloads().empty());
}

// The hook runs between the end of the download and the verification, so every attempt is spoiled
// and fetched again. The number of file requests must then equal the cap, after which the manager
// reports an error and is free again.
TEST_F(PatchDownloadTest, AVerificationThatKeepsFailingGivesUpAfterTheRetryCap) {
    Manager().Init(VERSION, true);
    // Something damages the file each time it lands.
    listener->onDownloadFinish = [&] {
        Engine::Testing::WriteFileForTest(DownloadDir() / WORDS, "damaged");
    };
    Check();
    ASSERT_TRUE(RunUntil("Error"));
    EXPECT_EQ(Downloads().size(), static_cast<std::size_t>(UpdateManager::MAX_VERIFY_RETRIES));
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves its ending open.
    EXPECT_EQ(listener->calls.back().rfind("Error the patches still fail verification", 0), 0u)
        << listener->calls.back();
    EXPECT_FALSE(Manager().IsDownloading());
}

// Both answers announce the same patch. Running on until idle after the pass gives a second
// download the chance to show up in the count.
TEST_F(PatchDownloadTest, TwoChecksInFlightStartOneDownload) {
    Manager().Init(VERSION, true);
    Check();
    Check();
    ASSERT_TRUE(RunUntil("Pass"));
    RunUntilIdle();
    EXPECT_EQ(Downloads().size(), 1u);
}

// The check is still in flight when its listener goes, so the answer arrives with nobody to tell.
// It must be dropped without starting the download.
TEST_F(PatchDownloadTest, AListenerDestroyedBeforeTheAnswerIsNotReached) {
    Manager().Init(VERSION, true);
    Check();
    // As the restart a pass asks for destroys the launcher that listened.
    Engine::Destroy(listener->GetNode());
    listener = nullptr;
    loop.world.Step(0.01f);
    ASSERT_TRUE(RunUntilIdle());
    // A few more frames let any callback still queued after the last request run before the result
    // is judged.
    for (int i = 0; i < 3; ++i) loop.world.Step(0.01f);
    // Reaching it would read freed memory, which the sanitiser build reports.
    EXPECT_TRUE(Downloads().empty()) << "no one asked for the download";
}

struct BadAddress {
    const char* name;
    // Spliced into the answer right before "Patches", so it brings its own trailing comma; left
    // blank, the JSON stays valid without the member.
    const char* url;  // the answer's "URL" member, if any
    const char* error;
};

class BadAddressTest : public PatchDownloadTest,
                       public ::testing::WithParamInterface<BadAddress> {};

// A separate server gives the answer so that its address member can be controlled. The digest it
// publishes is that of the file already downloaded, yet a missing or refused address still has to
// fail the patch.
TEST_P(BadAddressTest, IsADownloadFailureAndTheOldFileStays) {
    folders.Download(WORDS, "old download");
    Engine::Testing::LoopbackServer odd;
    odd.Routes().Post("/check", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"P": {"Type": 2, "PatchVersion": 1, )" +
                                 std::string(GetParam().url) +
                                 R"("Patches": {"WordFilter": {"Version": 1, "MD5": ")" +
                                 Security::MD5Util::GetMD5("old download") + R"("}}}})",
                             "application/json");
    });
    odd.Start();
    Manager().Init(VERSION, true);
    Manager().CheckUpdate(odd.Url("/check"), JObject::New(), listener);
    ASSERT_TRUE(RunUntil("DownloadFail"));
    EXPECT_EQ(listener->calls.back(), std::string("DownloadFail ") + GetParam().error);
    EXPECT_EQ(Words(), "old download");
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, BadAddressTest,
    ::testing::Values(
        BadAddress{"Missing", "",
                   "the update answer gave no download address (\"URL\") for WordFilter"},
        // The request pump reads file addresses too; a patch must come from the web.
        BadAddress{"LocalFile", R"("URL": "file:///tmp/{0}",)",
                   "refused the download address \"file:///tmp/WordFilter\": only http and https"}),
    [](const ::testing::TestParamInfo<BadAddress>& param) { return param.param.name; });

}  // namespace
}  // namespace KPlugin::Update
