/*
 * Maps small files and compares the bytes shown with those written, while the mapping passes from
 * one object to another by move construction and move assignment. An empty file must give an empty
 * view, and a missing one an exception that names it.
 */
#include "foundation/files/MappedFile.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <utility>

#include "tests/foundation/support/TempFolder.h"

namespace KPlugin::Files {
namespace {

// Copies by length, so a NUL does not end the text.
std::string Text(const MappedFile& file) {
    const auto bytes = file.Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(MappedFile, ShowsTheFilesBytesWhereverTheMappingMoves) {
    TestSupport::TempFolder folder;
    // The length 14 is 5 + 1 + 8; without it the string would stop at the NUL.
    const std::string content("glyph\0outlines", 14);
    folder.Write("font.ttf", content);
    folder.Write("empty.ttf", "");

    MappedFile mapped(folder / "font.ttf");
    EXPECT_EQ(Text(mapped), content);
    MappedFile moved(std::move(mapped));
    EXPECT_EQ(Text(moved), content);
    EXPECT_TRUE(mapped.Bytes().empty());  // NOLINT(bugprone-use-after-move): moved from is empty
    moved = MappedFile(folder / "empty.ttf");
    EXPECT_TRUE(moved.Bytes().empty());
}

TEST(MappedFile, AMissingFileRaisesNamingIt) {
    TestSupport::TempFolder folder;
    try {
        MappedFile missing(folder / "none.ttf");
        FAIL() << "a missing file must not map";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("none.ttf"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace KPlugin::Files
