/*
 * Checks MD5 digests of text, byte views and files against reference values, and the comparison of
 * two digest strings. The file test builds its input in a temporary folder that goes away with the
 * test.
 */
#include "foundation/security/MD5Util.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>
#include <system_error>

namespace KPlugin::Security {
namespace {

// Expected digests from coreutils md5sum.
TEST(MD5Util, DigestsMatchMd5sum) {
    struct Case {
        std::string text;
        std::string digest;
    };
    for (const Case& c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                          Case{"abc", "9098b617171e5464c43a69093fed6963"},
                          Case{"设置语言", "fb081add682104191bf42642b28aa5d8"}}) {
        EXPECT_EQ(MD5Util::GetMD5(c.text), c.digest) << c.text;
        // The byte overload must give the same digest as the text overload, for the empty input
        // and for multi-byte characters too.
        EXPECT_EQ(MD5Util::GetMD5(AsBytes(c.text)), c.digest) << c.text;
    }
}

TEST(MD5Util, FileDigestSpansManyReadPieces) {
    TestSupport::TempFolder folder;
    folder.Write("patch", std::string(200000, 'x'));
    EXPECT_EQ(MD5Util::GetMD5ForFile(folder / "patch"), "4b98146705d4b0b98b758a78ff6fb73f");
    EXPECT_THROW(MD5Util::GetMD5ForFile(folder / "missing"), std::system_error);
}

// Letter case is ignored but length is not: the 16-character string matches the first half of the
// full digest and still compares unequal.
TEST(MD5Util, EqualIgnoreCaseComparesDigestsOnly) {
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("9098b617171e5464c43a69093fed6963",
                                         "90DAD17FCFF9DC007EECF3757E79146E"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("900150983cd24fb0", "9098b617171e5464c43a69093fed6963"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("d41d8cd98f00b204e9800998ecf8427e",
                                          "9098b617171e5464c43a69093fed6963"));
}

}  // namespace
}  // namespace KPlugin::Security
