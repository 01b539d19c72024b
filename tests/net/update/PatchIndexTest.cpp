// The patch records and the local index file: their JSON, the download list, and what start-up
// does with an index it cannot use.
#include <gtest/gtest.h>

#include "foundation/security/DESFileUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"
#include "net/resources/UResources.h"
#include "net/update/PatchFolder.h"
#include "net/update/PatchIndex.h"
#include "tests/net/update/UpdateFixture.h"

namespace KPlugin::Update {
namespace {

TEST(PatchIndexTest, ReadsTheServicesFieldsWithTheirDefaults) {
    // "C" is an empty object, so every field of a patch falls back to its default. "B" has a size
    // but no MD5, and a patch without an MD5 is a deletion.
    const JRef<JObject> json = JObject::Parse(
        R"({"PatchVersion": 4, "Patches": {"A": {"Version": 2, "Size": 1.5, "MD5": "ab"},
            "B": {"Version": 1, "Size": 9}, "C": {}}})");
    // The index's Version is the second argument, 12, and not something read from this JSON, which
    // has no such field at the top level.
    const PatchIndex index = PatchIndex::FromJson(*json, 12);
    EXPECT_EQ(index.Version, 12);
    EXPECT_EQ(index.PatchVersion, 4);
    EXPECT_EQ(index.PatchBaseURL, "") << "absent gives none, not the default address";
    EXPECT_EQ(index.PatchInfo, "");
    // Only A's 1.5 is summed: B's 9 is left out because B is to be deleted.
    EXPECT_FLOAT_EQ(index.TotalPatchSize(), 1.5f) << "deletions do not count";
    ASSERT_EQ(index.Patches().Count(), 3u);
    EXPECT_EQ(index.Patches().begin()->first, "A") << "in the service's order";
    EXPECT_TRUE(index.Patches().Find("B")->NeedDelete());
    // The whole text is compared, so this also fixes the key order, the 9 written as 9.0, and that
    // PatchInfo is not part of the saved index.
    EXPECT_EQ(index.ToIndexJson()->ToString(),
              R"({"Version":12,"PatchVersion":4,"PatchBaseURL":"","Patches":{"A":{"Version":2,)"
              R"("Size":1.5,"MD5":"ab"},"B":{"Version":1,"Size":9.0,"MD5":""},"C":{"Version":0,)"
              R"("Size":0.0,"MD5":""}}})");
}

TEST(PatchIndexTest, TheDefaultAddressFormatsNameAndVersionOnce) {
    PatchIndex index;
    EXPECT_TRUE(index.DownloadUrl("UI_!_MainBoard", Patch(7, 0, "x"))
                    .ends_with("/PatchDownload/UI_!_MainBoard-7"));
    index.PatchBaseURL = "http://h/{0}/{1}";
    EXPECT_EQ(index.DownloadUrl("a{1}", Patch(3, 0, "x")), "http://h/a{1}/3");
}

TEST(PatchIndexTest, OnlyPlainFileNamesArePatchNames) {
    for (const char* name : {"UI_!_MainBoard", "Menu", "language", "a..b"})
        EXPECT_TRUE(PatchFolder::IsPlainPatchName(name)) << name;
    // A leading dot is enough to be refused, which keeps a patch from taking the name of the index
    // file itself. Dots further in, as in "a..b" above, are accepted.
    for (const char* name : {"", ".", "..", "../SaveData", "/etc/passwd", "a/b", "a\\b",
                             ".patchIndex", ".WordFilter.AbC123"})
        EXPECT_FALSE(PatchFolder::IsPlainPatchName(name)) << name;
    // The explicit length keeps the zero byte in the view; built from the literal alone it would
    // end after "a" and test an ordinary name.
    EXPECT_FALSE(PatchFolder::IsPlainPatchName(std::string_view("a\0b", 3)));
}

class LocalIndexTest : public UpdateFixture {
protected:
    void WriteIndex(int version, int patchVersion) const {
        std::filesystem::create_directories(DownloadDir());
        Security::DESFileUtil::DefaultWrite(
            DownloadDir() / ".patchIndex",
            R"({"Version":)" + std::to_string(version) + R"(,"PatchVersion":)" +
                std::to_string(patchVersion) + R"(,"PatchBaseURL":"","Patches":{}})");
    }
};

// Against the local index, Same stays at 3 and is skipped, Newer goes from 3 to 4 and is fetched,
// and Gone is taken although its 1 is below the local 9, because its empty MD5 makes it a
// deletion. That leaves two patches but one download.
TEST_F(LocalIndexTest, FilterTakesNewNamesNewerVersionsAndEveryDeletion) {
    folders.Download("Same", "s");
    folders.Download("Newer", "n");
    // The comma expression creates the folder while the arguments are evaluated, so it exists
    // before the write begins.
    Security::DESFileUtil::DefaultWrite(
        (std::filesystem::create_directories(DownloadDir()), DownloadDir() / ".patchIndex"),
        R"({"Version":5,"PatchVersion":1,"Patches":{"Same":{"Version":3,"MD5":")" +
            Security::MD5Util::GetMD5("s") +
            R"("},"Newer":{"Version":3,"MD5":"x"},"Gone":{"Version":9,"MD5":""}}})");
    Manager().Init(VERSION, true);
    // A rejected index would give 0 here, so this confirms that the comparison below runs against
    // the planted entries.
    ASSERT_EQ(Manager().PatchVersionCode(), 1);
    // With the automatic answer off, the download waits for the explicit GotoPatchUpdate below,
    // after the list of calls has been cleared.
    listener->followPatches = false;
    Publish(R"({"PatchVersion": 2, "Patches": {"Same": {"Version": 3}, "Newer": {"Version": 4},
               "Gone": {"Version": 1, "MD5": ""}}})");
    PublishFile("Same", "s");
    PublishFile("Newer", "n2");
    Check();
    ASSERT_TRUE(RunUntil("FindPatch"));
    listener->calls.clear();
    Manager().GotoPatchUpdate();
    ASSERT_TRUE(RunUntil("Pass"));
    EXPECT_EQ(Downloads(), std::vector<std::string>{"/PatchDownload/Newer-4"});
    // The deletion is counted and reported like a finished file, as the second of two.
    EXPECT_TRUE(listener->Saw("Progress Gone 2/2"));
}

struct UnusableIndex {
    const char* name;
    // A function and not a string, because the parameters are built when the tests are registered,
    // before a fixture constructor has installed the key that encryption needs.
    std::string (*text)();  // the index file as found; made once the key is there
};

class UnusableIndexTest : public LocalIndexTest,
                          public ::testing::WithParamInterface<UnusableIndex> {};

// The index is planted before Init, which is where it gets read. Whatever is wrong with it, the
// outcome is the same: the folder remains but is empty, the earlier download can no longer be
// found, and the next check reports patch version 0.
TEST_P(UnusableIndexTest, EmptiesTheFolderAndStartsAFreshIndex) {
    folders.Download("UI_!_MainBoard", "downloaded");
    std::filesystem::create_directories(DownloadDir());
    Engine::Testing::WriteFileForTest(DownloadDir() / ".patchIndex", GetParam().text());
    Manager().Init(VERSION, true);
    EXPECT_EQ(Manager().PatchVersionCode(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(DownloadDir()));
    EXPECT_FALSE(UResources::ReqFile("UI_!_MainBoard"));
    Check();
    ASSERT_TRUE(RunUntil("Pass"));
    ASSERT_EQ(Checks().size(), 1u);
    EXPECT_NE(Checks()[0].find(R"("patchVersion":0)"), std::string::npos) << Checks()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Indexes, UnusableIndexTest,
    ::testing::Values(UnusableIndex{"Torn",
                                    [] {
                                        // Only the first 12 characters of the encrypted text are
                                        // kept, like a write that stopped part way.
                                        return Security::DESUtil::DefaultEncrypt(
                                                   R"({"Version":5,"Patches":{}})")
                                            .substr(0, 12);
                                    }},
                      UnusableIndex{"NotBase64", [] { return std::string(R"({"Version": 5})"); }},
                      UnusableIndex{"NotAnObject",
                                    [] { return Security::DESUtil::DefaultEncrypt("[5]"); }},
                      UnusableIndex{"AnotherVersion",
                                    [] {
                                        // This one decrypts and parses; only its Version, 4
                                        // against the running 5, rules it out. Had it been kept,
                                        // PatchVersionCode would be 3.
                                        return Security::DESUtil::DefaultEncrypt(
                                            R"({"Version":4,"PatchVersion":3,"Patches":{}})");
                                    }}),
    [](const ::testing::TestParamInfo<UnusableIndex>& param) { return param.param.name; });

}  // namespace
}  // namespace KPlugin::Update
