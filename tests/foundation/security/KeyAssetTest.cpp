/*
 * Checks how a key pair is parsed from text and how the default and named keys are looked up
 * through the installed resolver. The resolver is shared by the whole process, so a test that
 * installs its own keeps the previous one and puts it back at the end. The last test runs the
 * ciphers' rules over the keys shipped in the source tree.
 */
#include "BuildPaths.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/SecurityErrors.h"
#include "tests/foundation/security/KnownKeys.h"

#include <gtest/gtest.h>

namespace KPlugin::Security {
namespace {

// The value starts after the first equals sign and runs to the end of the line. "key=a b=c "
// followed by a carriage return gives "a b=c ": the later equals sign and the outer blanks belong
// to the key, the carriage return does not. The last line needs no line feed.
TEST(ParseKeyPair, ReadsValuesExactlyPastCommentsAndCarriageReturns) {
    KeyPair pair = ParseKeyPair("# packaged key\r\n\r\nkey=a b=c \r\niv= 12345678");
    EXPECT_EQ(pair.key, "a b=c ");
    EXPECT_EQ(pair.iv, " 12345678");
}

// In order: no iv, no key, a repeated key, an unknown name, and a line without an equals sign.
TEST(ParseKeyPair, RejectsIncompleteOrForeignLines) {
    for (const char* text : {"key=12345678\n", "iv=12345678\n", "key=1\nkey=2\niv=3\n",
                             "key=1\niv=2\nsalt=3\n", "key=1\niv=2\njust text\n"}) {
        EXPECT_THROW(ParseKeyPair(text), FormatError) << text;
    }
}

TEST(KeyAssets, NoResolverOrMissingAssetRaisesNotFound) {
    // Install returns the resolver it replaces; a null one means that no key can be found at all.
    auto previous = KeyAssetResolver::Install(nullptr);
    EXPECT_THROW(AESKey::DefaultKey(), KeyAssetNotFound);
    TestSupport::TempFolder empty;
    // Now a resolver exists but its folder holds no asset; the same exception covers both
    // situations.
    KeyAssetResolver::Install(std::make_shared<FolderKeyAssetResolver>(empty.Path()));
    EXPECT_THROW(DESKey::DefaultIV(), KeyAssetNotFound);
    KeyAssetResolver::Install(previous);
}

TEST(KeyAssets, AreLookedUpByNameOnEveryCall) {
    TestSupport::KnownKeyAssets keys;
    EXPECT_EQ(DESKey::DefaultKey(), TestSupport::DES_KEY);
    EXPECT_EQ(AESKey::DefaultIV(), TestSupport::AES_IV);

    // The asset changes after it has been read once, so a cached pair would still give the old key
    // here.
    keys.Folder().Write("DESKey.keypair", "key=87654321\niv=hgfedcba\n");
    keys.Folder().Write("Other.keypair", "key=other-key\niv=other-iv\n");
    EXPECT_EQ(DESKey::DefaultKey(), "87654321");
    // The name picks the asset, not the class: AESKey and DESKey both read from Other. Neither
    // checks the length, as "other-key" has 9 characters.
    EXPECT_EQ(AESKey::Key("Other"), "other-key");
    EXPECT_EQ(DESKey::IV("Other"), "other-iv");
}

// The packaged defaults must be usable keys, or the configuration cannot be read at start-up.
TEST(KeyAssets, PackagedDefaultsAreValidKeys) {
    auto previous = KeyAssetResolver::Install(std::make_shared<FolderKeyAssetResolver>(
        std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/keys"));
    // The round trip fails with an exception if the DES key or IV has the wrong length or the key
    // is weak.
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt("{}")), "{}");
    // AES accepts these three key lengths, and its IV is one block of 16 bytes whichever is used.
    std::size_t aesKeySize = AESKey::DefaultKey().size();
    EXPECT_TRUE(aesKeySize == 16 || aesKeySize == 24 || aesKeySize == 32) << aesKeySize;
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    KeyAssetResolver::Install(previous);
}

}  // namespace
}  // namespace KPlugin::Security
