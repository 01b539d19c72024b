/*
 * Checks CacheFile against a real temporary folder: what it saves, reads, finds and deletes, and
 * what it reports when that fails. CacheFile is used through static calls, so its root folder and
 * error sink outlive a single test; the fixture sets both before a test and clears them
 * afterwards. The tests look at the returned value, at the files on disk and at the messages
 * gathered from the sink, because a failure shows itself as a false or empty result plus a message
 * and not as an exception.
 */
#include "foundation/save/CacheFile.h"
#include "tests/foundation/support/FileSizeLimit.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class CacheFileTest : public testing::Test {
protected:
    void SetUp() override {
        CacheFile::SetRootDir(folder.Path());
        // The sink captures this fixture, so it must not stay installed after the fixture is gone.
        // The message is a view and is copied into a string to be looked at later.
        CacheFile::SetErrorSink([this](std::string_view message) { errors.emplace_back(message); });
    }
    // Takes the sink away while errors still exists, and leaves no root behind that names this
    // test's folder.
    void TearDown() override {
        CacheFile::SetRootDir({});
        CacheFile::SetErrorSink(nullptr);
    }

    TestSupport::TempFolder folder;
    // Messages in the order they were reported; it starts empty because gtest builds a new fixture
    // for each test.
    std::vector<std::string> errors;
};

TEST_F(CacheFileTest, RootDirIsTheFolderWithASlash) {
    EXPECT_EQ(CacheFile::RootDir(), folder.Path().string() + "/");
}

// A file that does not exist is an ordinary answer, not an error. Compare the unreadable path
// further down, which gives the same empty result but does report.
TEST_F(CacheFileTest, MissingFileReadsAsNothingWithoutAReport) {
    EXPECT_EQ(CacheFile::Read("SaveData"), std::nullopt);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CacheFileTest, SavesCreateFoldersAndReplaceTheWholeFile) {
    // The first content is longer than the second, so a save that wrote over the old bytes without
    // cutting the file would leave a visible tail.
    ASSERT_TRUE(CacheFile::Save("kgame/journal/1", std::string_view("first, longer content")));
    ASSERT_TRUE(CacheFile::Save("kgame/journal/1", std::string_view("second")));
    EXPECT_EQ(CacheFile::Read("kgame/journal/1"), "second");

    // An empty file reads as an empty string, which is distinct from the nullopt of a missing
    // file.
    ASSERT_TRUE(CacheFile::Save("Empty", std::string_view("")));
    EXPECT_EQ(CacheFile::Read("Empty"), "");

    const std::uint8_t bytes[] = {0x00, 0xff, 0x7b};
    ASSERT_TRUE(CacheFile::Save("Bytes", std::span<const std::uint8_t>(bytes)));
    // The length is given because the first byte is NUL, which would end a plain literal at once.
    EXPECT_EQ(folder.Read("Bytes"), std::string("\x00\xff\x7b", 3));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CacheFileTest, AFailedSaveKeepsThePreviousSave) {
    ASSERT_TRUE(CacheFile::Save("SaveData", std::string_view(R"({"ModGame":{}})")));
    {
        // Stands in for a full disk: 4096 bytes cannot fit under a limit of 64, while the 14 bytes
        // saved before did. The braces end the limit's life before the file is read back.
        TestSupport::FileSizeLimit diskFull(64);
        EXPECT_FALSE(CacheFile::Save("SaveData", std::string(4096, 'x')));
    }
    EXPECT_EQ(CacheFile::Read("SaveData"), R"({"ModGame":{}})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SaveData"), std::string::npos) << errors[0];
}

// Writing Taken/inner makes Taken a folder, so it can be neither read nor replaced as a file;
// inner is a file, so no folder can be made beneath it. Three failing calls leave three messages.
TEST_F(CacheFileTest, UnreadableOrUnwritablePathsReportAndFail) {
    folder.Write("Taken/inner", "x");
    EXPECT_EQ(CacheFile::Read("Taken"), std::nullopt);
    EXPECT_FALSE(CacheFile::Save("Taken", std::string_view("y")));
    EXPECT_FALSE(CacheFile::Save("Taken/inner/deeper", std::string_view("y")));
    EXPECT_EQ(errors.size(), 3u);
}

// The two deletions differ on something already gone: DeleteFile counts it as success, DeleteDir
// as failure. DeleteDir also takes the contents along, as Update still holds sub/b when it is
// removed.
TEST_F(CacheFileTest, ExistenceAndDeletion) {
    folder.Write("Update/a", "1");
    folder.Write("Update/sub/b", "2");
    EXPECT_TRUE(CacheFile::IsFileExist("Update/a"));
    EXPECT_FALSE(CacheFile::IsFileExist("Update"));
    EXPECT_TRUE(CacheFile::IsDirExist("Update"));
    EXPECT_FALSE(CacheFile::IsDirExist("Update/a"));

    EXPECT_FALSE(CacheFile::DeleteFile("Update")) << "a folder is not a file";
    EXPECT_TRUE(CacheFile::DeleteFile("Update/a"));
    EXPECT_FALSE(CacheFile::IsFileExist("Update/a"));
    EXPECT_TRUE(CacheFile::DeleteFile("Update/a")) << "already gone";

    EXPECT_TRUE(CacheFile::DeleteDir("Update"));
    EXPECT_FALSE(CacheFile::IsDirExist("Update"));
    EXPECT_FALSE(CacheFile::DeleteDir("Update"));
}

TEST_F(CacheFileTest, ClearLeavesAnEmptyRoot) {
    folder.Write("SaveData", "{}");
    folder.Write("kgame/x", "1");
    CacheFile::Clear();
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// An empty root must not turn names into paths relative to the working directory. That is why the
// last check looks for SaveData there, and why Clear is called as well.
TEST_F(CacheFileTest, WithoutARootNothingIsTouched) {
    CacheFile::SetRootDir({});
    EXPECT_EQ(CacheFile::RootDir(), "");
    EXPECT_FALSE(CacheFile::Save("SaveData", std::string_view("{}")));
    EXPECT_EQ(CacheFile::Read("SaveData"), std::nullopt);
    EXPECT_FALSE(CacheFile::IsFileExist("SaveData"));
    CacheFile::Clear();
    EXPECT_FALSE(std::filesystem::exists("SaveData"));
    EXPECT_FALSE(errors.empty());
}

}  // namespace
