/*
 * Checks the file forms of the two ciphers by reading back the stored contents as well as the
 * deciphered result. Text files hold Base64 for both ciphers; byte files hold raw ciphertext for
 * DES but Base64 for AES. The fixture supplies a temporary folder and installs known key assets,
 * so the default forms and those given a key and IV can be mixed on one file.
 */
#include "foundation/security/AESFileUtil.h"
#include "foundation/security/DESFileUtil.h"
#include "tests/foundation/security/KnownKeys.h"

#include <gtest/gtest.h>
#include <system_error>

namespace KPlugin::Security {
namespace {

using TestSupport::AES_IV;
using TestSupport::AES_KEY;
using TestSupport::DES_IV;
using TestSupport::DES_KEY;

class CipherFiles : public testing::Test {
protected:
    // Has to live as long as the test, because the Default calls find their key and IV through it.
    TestSupport::KnownKeyAssets keys;
    TestSupport::TempFolder folder;
};

TEST_F(CipherFiles, DesTextFilesHoldBase64AndConvertBothWays) {
    folder.Write("Config.json", "abc");
    DESFileUtil::DefaultEncrypt(folder / "Config.json", folder / "Config.txt");
    EXPECT_EQ(folder.Read("Config.txt"), "lgUPyrgY2lk=");
    EXPECT_EQ(DESFileUtil::DefaultRead(folder / "Config.txt"), "abc");
    DESFileUtil::DefaultDecrypt(folder / "Config.txt", folder / "Back.json");
    EXPECT_EQ(folder.Read("Back.json"), "abc");

    // Written with the default key and read with the explicit one, which shows that both name the
    // same key. The file from the first half is replaced.
    DESFileUtil::DefaultWrite(folder / "Config.txt", "12345678");
    EXPECT_EQ(DESFileUtil::ReadAllText(folder / "Config.txt", DES_KEY, DES_IV), "12345678");
}

// Three bytes are filled to one block of 8; the Base64 form would take 12.
TEST_F(CipherFiles, DesByteFilesHoldRawCiphertext) {
    DESFileUtil::WriteAllBytes(folder / "index", AsBytes("abc"), DES_KEY, DES_IV);
    EXPECT_EQ(folder.Read("index").size(), 8u);
    EXPECT_EQ(DESFileUtil::ReadAllBytes(folder / "index", DES_KEY, DES_IV), ToBytes("abc"));
}

// The text and byte forms leave identical files, so the reads are crossed: b was written as bytes
// and is read as text, a the other way round.
TEST_F(CipherFiles, AesFilesHoldBase64InBothForms) {
    AESFileUtil::WriteAllText(folder / "a", "abc", AES_KEY, AES_IV);
    AESFileUtil::WriteAllBytes(folder / "b", AsBytes("abc"), AES_KEY, AES_IV);
    EXPECT_EQ(folder.Read("a"), "taQ+/QWmhZPpDNGsCu8cDg==");
    EXPECT_EQ(folder.Read("b"), folder.Read("a"));
    EXPECT_EQ(AESFileUtil::ReadAllText(folder / "b", AES_KEY, AES_IV), "abc");
    EXPECT_EQ(AESFileUtil::ReadAllBytes(folder / "a", AES_KEY, AES_IV), ToBytes("abc"));
}

TEST_F(CipherFiles, MissingFilesRaise) {
    EXPECT_THROW(DESFileUtil::DefaultRead(folder / "missing"), std::system_error);
    EXPECT_THROW(AESFileUtil::ReadAllText(folder / "missing", AES_KEY, AES_IV), std::system_error);
    EXPECT_THROW(DESFileUtil::DefaultEncrypt(folder / "missing", folder / "out"),
                 std::system_error);
    // The missing source must be noticed before the target is created, or a failed conversion
    // would leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

}  // namespace
}  // namespace KPlugin::Security
