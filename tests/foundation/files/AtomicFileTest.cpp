#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "tests/foundation/support/TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>

namespace KPlugin::Files {
namespace {

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Makes every write past `bytes` fail with EFBIG, the way a full disk fails a write half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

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
        FileSizeLimit limit(1000);
        EXPECT_THROW(WriteFileAtomically(folder / "SaveData", std::string(5000, 'x')), std::system_error);
    }
    EXPECT_EQ(ReadFileText(folder / "SaveData"), "old");
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(AtomicFile, AMissingFolderIsAnError) {
    TestSupport::TempFolder folder;
    EXPECT_THROW(WriteFileAtomically(folder / "absent/SaveData", std::string_view("x")), std::system_error);
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

}  // namespace
}  // namespace KPlugin::Files
