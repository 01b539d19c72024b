/*
 * Checks that a whole-file write either replaces its target or leaves it as it was, and that a
 * read tells a missing file from an empty or unreadable one. Each test works in its own scratch
 * folder and lists it afterwards, so a leftover temporary file shows up as an extra entry.
 */
#include "engine/files/WholeFile.h"

#include <gtest/gtest.h>

#include <system_error>

#include "tests/engine/support/ScratchFolder.h"

namespace Engine {
namespace {

using Testing::ScratchFolder;

TEST(WholeFile, WritesReplaceTheContentAndLeaveNoTemporaryFile) {
    ScratchFolder folder;
    const auto file = folder / "SaveData";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // It counts 5 + 1 + 6 + 1 + 1 = 14 bytes.
    const std::string binary("first\0second\n\xff", 14);

    // The first text is longer than the second, so a write that failed to drop the old tail would
    // show when read back.
    WriteWholeFileAtomically(file, "old content that is longer than the new one");
    WriteWholeFileAtomically(file, binary);

    EXPECT_EQ(ReadWholeFile(file), binary);
    EXPECT_EQ(folder.Listing(), "SaveData");
}

TEST(WholeFile, EmptyContentIsAFileNotAMissingOne) {
    ScratchFolder folder;
    WriteWholeFileAtomically(folder / "empty", "");
    // The result is an optional: an empty file gives an empty string, while a missing one gives
    // nullopt.
    EXPECT_EQ(ReadWholeFile(folder / "empty"), "");
}

TEST(WholeFile, MissingFileReadsAsNothing) {
    ScratchFolder folder;
    EXPECT_EQ(ReadWholeFile(folder / "absent"), std::nullopt);
}

TEST(WholeFile, ReadingAFolderIsAFailureNotAMissingFile) {
    ScratchFolder folder;
    // The path exists, so nullopt would wrongly tell the caller that there is nothing there.
    EXPECT_THROW(ReadWholeFile(folder.Path()), std::system_error);
}

TEST(WholeFile, FailedWriteLeavesTheTargetAndNoTemporaryFile) {
    ScratchFolder folder;
    // A non-empty folder in the target's place makes the final rename fail after the data is written.
    std::filesystem::create_directory(folder / "target");
    Testing::WriteFileForTest(folder / "target" / "inside", "kept");

    EXPECT_THROW(WriteWholeFileAtomically(folder / "target", "new"), std::system_error);

    EXPECT_EQ(folder.Listing(), "target");
    EXPECT_EQ(Testing::ReadFileForTest(folder / "target" / "inside"), "kept");
}

TEST(WholeFile, WritingIntoAMissingFolderFails) {
    ScratchFolder folder;
    EXPECT_THROW(WriteWholeFileAtomically(folder / "no" / "file", "x"), std::system_error);
    // The empty listing shows that the failed write did not create the missing parent folder
    // either.
    EXPECT_EQ(folder.Listing(), "");
}

}  // namespace
}  // namespace Engine
