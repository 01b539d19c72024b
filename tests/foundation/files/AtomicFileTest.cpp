/*
 * Writes real files in a fresh temporary folder with WriteFileAtomically, then checks what is left
 * on disk: the content, the permission bits that stat reports and the number of folder entries,
 * which would betray a forgotten temporary. Failing writes must raise std::system_error and leave
 * the folder as it was. The last test plants temporaries by hand and lets RemoveStaleTemporaries
 * sort them from ordinary files.
 */
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "tests/foundation/support/FileSizeLimit.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace KPlugin::Files {
namespace {

// Counts one level only: a subfolder is one entry, whatever it holds. The empty braces make the
// end iterator.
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
        // The 5000 characters exceed the limit of 1000, so the write fails after the target
        // already exists. The limit is confined to this block and no longer applies to the checks
        // below.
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
    // Zero entries also shows that the missing parent folder was not created on the way.
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

TEST(AtomicFile, ANewFileFollowsTheUmaskUnlessItHoldsCredentials) {
    struct Case {
        mode_t umask;
        NewFileAccess access;
        mode_t mode;
    };
    TestSupport::TempFolder folder;
    // The umask belongs to the whole process, so the old one is kept here and put back after the
    // loop. EXPECT lets the loop go on after a mismatch and reach that line.
    const mode_t previous = ::umask(022);
    for (const Case& c :
         {Case{022, NewFileAccess::FollowUmask, 0644}, Case{077, NewFileAccess::FollowUmask, 0600},
          Case{002, NewFileAccess::FollowUmask, 0664}, Case{022, NewFileAccess::OwnerOnly, 0600}}) {
        // The trace prints the mode in decimal: 0644 appears as 420.
        SCOPED_TRACE(c.mode);
        ::umask(c.umask);
        // Each case needs a new file, since an existing one would pass on its rights. On the first
        // pass there is nothing to remove, which is not an error.
        std::filesystem::remove(folder / "Content");
        WriteFileAtomically(folder / "Content", std::string_view("x"), c.access);
        struct stat info {};
        ::stat((folder / "Content").c_str(), &info);
        // A new file gets 0666 without the umask's bits: 022 gives 0644 and 002 gives 0664.
        // OwnerOnly gives 0600 even under 022.
        EXPECT_EQ(info.st_mode & 0777, c.mode);
    }
    ::umask(previous);
}

TEST(AtomicFile, AReplacedFileKeepsItsRightsButOneHoldingCredentialsLosesOthersRights) {
    TestSupport::TempFolder folder;
    for (const auto& [access, mode] :
         {std::pair{NewFileAccess::FollowUmask, 0644}, std::pair{NewFileAccess::OwnerOnly, 0600}}) {
        SCOPED_TRACE(mode);
        folder.Write("settings.txt", "older, readable by all");
        ::chmod((folder / "settings.txt").c_str(), 0644);
        WriteFileAtomically(folder / "settings.txt", std::string_view("x"), access);
        struct stat info {};
        ::stat((folder / "settings.txt").c_str(), &info);
        EXPECT_EQ(info.st_mode & 0777, static_cast<mode_t>(mode));
    }
}

TEST(AtomicFile, TemporariesThatCutShortWritesLeftAreRemoved) {
    TestSupport::TempFolder folder;
    for (const char* name : {".SaveData.a1B2c3", "sub/.settings.txt.Zz09xy", ".x.ABCDEF"})
        folder.Write(name, "half written");
    // The game's own files, and names that only look a little like a temporary.
    for (const char* name : {"SaveData", ".hidden", ".SaveData.a1B2c", "SaveData.a1B2c3",
                             ".SaveData.a1-2c3", "sub/settings.txt"})
        folder.Write(name, "kept");

    // A temporary is a dot, a name, another dot and six letters or digits, in subfolders too. Of
    // the names kept, ".SaveData.a1B2c" has five characters at the end, ".SaveData.a1-2c3" has a
    // hyphen and "SaveData.a1B2c3" lacks the leading dot.
    EXPECT_EQ(RemoveStaleTemporaries(folder.Path()), 3);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file())
            left.push_back(std::filesystem::relative(entry.path(), folder.Path()).string());
    // Directory iteration has no fixed order, so the names are sorted by byte: "-" comes before
    // "B", and "." before the letters.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".SaveData.a1-2c3", ".SaveData.a1B2c", ".hidden",
                                              "SaveData", "SaveData.a1B2c3", "sub/settings.txt"}));
}

}  // namespace
}  // namespace KPlugin::Files
