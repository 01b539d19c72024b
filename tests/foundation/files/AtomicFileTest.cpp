#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "tests/foundation/support/FileSizeLimit.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>

namespace KPlugin::Files {
namespace {

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesTheWholeContentAndKeepsAccessRights) {
    TestSupport::TempFolder folder;
    folder.Write("SaveData", "a longer old content");
    ::chmod((folder / "SaveData").c_str(), 0640);

    WriteFileAtomically(folder / "SaveData", std::string_view("new"));

    EXPECT_EQ(ReadFileText(folder / "SaveData"), "new");
    struct stat info {};
    ::stat((folder / "SaveData").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "no temporary file may stay behind";
}

TEST(AtomicFile, AFailedWriteLeavesTheOldContent) {
    TestSupport::TempFolder folder;
    folder.Write("SaveData", "old");
    {
        TestSupport::FileSizeLimit limit(1000);
        EXPECT_THROW(WriteFileAtomically(folder / "SaveData", std::string(5000, 'x')),
                     std::system_error);
    }
    EXPECT_EQ(ReadFileText(folder / "SaveData"), "old");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(AtomicFile, AMissingFolderIsAnError) {
    TestSupport::TempFolder folder;
    EXPECT_THROW(WriteFileAtomically(folder / "absent/SaveData", std::string_view("x")),
                 std::system_error);
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

}  // namespace
}  // namespace KPlugin::Files
