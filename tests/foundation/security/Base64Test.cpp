/*
 * Checks Base64 text against known encodings in both directions, and that malformed text raises
 * FormatError.
 */
#include "foundation/security/Base64.h"
#include "foundation/security/SecurityErrors.h"

#include <gtest/gtest.h>

namespace KPlugin::Security {
namespace {

TEST(Base64, MatchesCoreutilsAndReadsBack) {
    const Bytes binary{0x00, 0xff, 0x10};
    EXPECT_EQ(Base64Encode(AsBytes("hello")), "aGVsbG8=");
    EXPECT_EQ(Base64Encode(binary), "AP8Q");
    EXPECT_EQ(Base64Decode("AP8Q"), binary);
    EXPECT_EQ(Base64Encode(Bytes{}), "");
    EXPECT_TRUE(Base64Decode("").empty());
}

TEST(Base64, SkipsWhiteSpaceBetweenCharacters) {
    EXPECT_EQ(Base64Decode(" aGVs\r\nbG8=\n"), ToBytes("hello"));
}

// In order: padding left out, a foreign character, padding inside a group, text after the padding,
// and a group with one character before its padding.
TEST(Base64, RejectsMalformedText) {
    for (const char* text : {"aGVsbG8", "aGV*bG8=", "aG=sbG8=", "aGVsbG8=aGVsbG8=", "a==="}) {
        EXPECT_THROW(Base64Decode(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace KPlugin::Security
