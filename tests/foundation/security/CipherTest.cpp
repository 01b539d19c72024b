/*
 * Checks the AES and DES helpers against fixed ciphertexts, then checks which exception bad input
 * raises. The first table runs the text forms both ways, so a mistake made alike in enciphering
 * and deciphering still shows against the reference. Separate tests cover where the two ciphers
 * part: AES fills with zeros and its byte forms carry Base64, DES uses PKCS#7 and its byte forms
 * are raw. The default forms take key and IV from the installed key assets and must match the
 * results for the known keys.
 */
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/SecurityErrors.h"
#include "tests/foundation/security/KnownKeys.h"

#include <gtest/gtest.h>
#include <functional>

namespace KPlugin::Security {
namespace {

using namespace std::string_literals;
using TestSupport::AES_IV;
using TestSupport::AES_KEY;
using TestSupport::DES_IV;
using TestSupport::DES_KEY;

// One row for either cipher. The two function pointers take the text, the key and the IV in that
// order, and cipher is Base64. Plain is a std::string, so it can hold NUL bytes.
struct KnownAnswer {
    const char* name;
    std::string (*encrypt)(std::string_view, std::string_view, std::string_view);
    std::string (*decrypt)(std::string_view, std::string_view, std::string_view);
    std::string key;
    std::string iv;
    std::string plain;
    std::string cipher;
};

// Encrypt is overloaded for text and bytes, and the declared pointer type picks the text form. The
// table can then name it without a cast.
std::string (*const AesEncrypt)(std::string_view, std::string_view,
                                std::string_view) = &AESUtil::Encrypt;
std::string (*const AesDecrypt)(std::string_view, std::string_view,
                                std::string_view) = &AESUtil::Decrypt;
std::string (*const DesEncrypt)(std::string_view, std::string_view,
                                std::string_view) = &DESUtil::Encrypt;
std::string (*const DesDecrypt)(std::string_view, std::string_view,
                                std::string_view) = &DESUtil::Decrypt;

// gtest finds this overload by the argument's type and prints the name on a failure instead of
// dumping the object's bytes.
void PrintTo(const KnownAnswer& c, std::ostream* out) { *out << c.name; }

class CipherKnownAnswer : public testing::TestWithParam<KnownAnswer> {};

// The two directions are checked independently: decrypt starts from the reference text and not
// from what encrypt has just produced.
TEST_P(CipherKnownAnswer, EnciphersToTheReferenceAndBack) {
    const KnownAnswer& c = GetParam();
    EXPECT_EQ(c.encrypt(c.plain, c.key, c.iv), c.cipher);
    EXPECT_EQ(c.decrypt(c.cipher, c.key, c.iv), c.plain);
}

// The AES key length selects the variant: 16, 24 or 32 bytes. Sizes can be traced through the
// text: one AES block of 16 bytes is 24 Base64 characters and two are 44, while one DES block of 8
// bytes is 12. The DES document has 17 bytes, is filled to 24 and gives 32 characters. The s
// suffix on the text with NULs keeps them; a plain literal would stop after the a.
INSTANTIATE_TEST_SUITE_P(
    Reference, CipherKnownAnswer,
    testing::Values(
        // Zero fill: 3 bytes become one block, 16 bytes stay one block, 19 bytes become two.
        KnownAnswer{"Aes128Short", AesEncrypt, AesDecrypt, AES_KEY, AES_IV, "abc",
                    "taQ+/QWmhZPpDNGsCu8cDg=="},
        KnownAnswer{"Aes128WholeBlock", AesEncrypt, AesDecrypt, AES_KEY, AES_IV, "0123456789ABCDEF",
                    "cWNtN9G7OrdfnapNuoEaXw=="},
        KnownAnswer{"Aes128TwoBlocks", AesEncrypt, AesDecrypt, AES_KEY, AES_IV,
                    "0123456789ABCDEFxyz", "cWNtN9G7OrdfnapNuoEaX89GrGfJgLSGWceToaMeA84="},
        KnownAnswer{"Aes128Utf8", AesEncrypt, AesDecrypt, AES_KEY, AES_IV, "设置语言",
                    "T+NaiKzeYl8kYb+5GoF75A=="},
        KnownAnswer{"Aes192", AesEncrypt, AesDecrypt, "0123456789abcdef01234567", AES_IV, "abc",
                    "nRXPdIhh2nkDm0OYc9NuzA=="},
        KnownAnswer{"Aes256", AesEncrypt, AesDecrypt, "0123456789abcdef0123456789abcdef", AES_IV,
                    "abc", "k3C9yMz6MG/WMkKt34XjVA=="},
        KnownAnswer{"AesEmpty", AesEncrypt, AesDecrypt, AES_KEY, AES_IV, "", ""},
        // PKCS#7: the empty text and a whole block each gain a full block of fill.
        KnownAnswer{"DesEmpty", DesEncrypt, DesDecrypt, DES_KEY, DES_IV, "", "WCm8Y3ZhCYk="},
        KnownAnswer{"DesShort", DesEncrypt, DesDecrypt, DES_KEY, DES_IV, "abc", "lgUPyrgY2lk="},
        KnownAnswer{"DesWholeBlock", DesEncrypt, DesDecrypt, DES_KEY, DES_IV, "12345678",
                    "UUNQKpO/V5PqIT6UtCEilA=="},
        KnownAnswer{"DesTrailingNuls", DesEncrypt, DesDecrypt, DES_KEY, DES_IV, "a\0\0"s,
                    "bCumVw8LiPw="},
        KnownAnswer{"DesDocument", DesEncrypt, DesDecrypt, DES_KEY, DES_IV, R"({"Version":"1.0"})",
                    "CQBWQZlvKeO2QtcSDD+zSu5uTc7l5KMD"}),
    [](const testing::TestParamInfo<KnownAnswer>& test) { return test.param.name; });

// Filled with zeros to 16 bytes, "abc" and "abc" with two NULs are the same block, so deciphering
// cannot tell them apart and drops the NULs. PKCS#7 appends three bytes of value 3 to the five,
// which records where the text ends.
TEST(AESUtil, ZeroFillDropsTrailingNulsThatDesKeeps) {
    std::string withNuls = "abc\0\0"s;
    EXPECT_EQ(AESUtil::Encrypt(withNuls, AES_KEY, AES_IV),
              AESUtil::Encrypt("abc", AES_KEY, AES_IV));
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(withNuls, AES_KEY, AES_IV), AES_KEY, AES_IV),
              "abc");
    EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(withNuls, DES_KEY, DES_IV), DES_KEY, DES_IV),
              withNuls);
}

// The result holds the 24 characters of the Base64 text, not the 16 bytes of the cipher block.
TEST(AESUtil, ByteFormsCarryTheBase64TextAsBytes) {
    Bytes cipher = AESUtil::Encrypt(AsBytes("abc"), AES_KEY, AES_IV);
    EXPECT_EQ(AsText(cipher), "taQ+/QWmhZPpDNGsCu8cDg==");
    // The explicit span selects the byte form, which returns Bytes rather than a string.
    EXPECT_EQ(AESUtil::Decrypt(std::span<const std::uint8_t>(cipher), AES_KEY, AES_IV),
              ToBytes("abc"));
}

// Unlike AES, no Base64 is involved: the result equals the decoded reference, 8 bytes for one
// block. Data from one cipher's byte form is therefore laid out differently from the other's.
TEST(DESUtil, ByteFormsAreRawCiphertext) {
    Bytes cipher = DESUtil::Encrypt(AsBytes("abc"), DES_KEY, DES_IV);
    EXPECT_EQ(cipher, Base64Decode("lgUPyrgY2lk="));
    EXPECT_EQ(DESUtil::Decrypt(std::span<const std::uint8_t>(cipher), DES_KEY, DES_IV),
              ToBytes("abc"));
}

TEST(CipherDefaults, UseTheInstalledKeyAssets) {
    // Must stay in scope for the whole test, since the defaults are looked up during the calls and
    // not once beforehand.
    TestSupport::KnownKeyAssets keys;
    EXPECT_EQ(AESUtil::DefaultEncrypt("abc"), "taQ+/QWmhZPpDNGsCu8cDg==");
    EXPECT_EQ(AESUtil::DefaultDecrypt("taQ+/QWmhZPpDNGsCu8cDg=="), "abc");
    EXPECT_EQ(DESUtil::DefaultEncrypt("abc"), "lgUPyrgY2lk=");
    EXPECT_EQ(DESUtil::DefaultDecrypt("lgUPyrgY2lk="), "abc");
    // The decoded bytes are a temporary that lives to the end of the full expression, long enough
    // for the span that points into it.
    EXPECT_EQ(DESUtil::DefaultDecrypt(std::span<const std::uint8_t>(Base64Decode("lgUPyrgY2lk="))),
              ToBytes("abc"));
}

// The flag separates text that is not Base64 from input that decodes but does not suit the cipher:
// a wrong key or IV, partial blocks or broken fill.
struct Failure {
    const char* name;
    // Returns void so that calls with different result types fit in one table; the result is
    // dropped.
    std::function<void()> call;
    bool format;  // FormatError rather than CryptographicError
};

void PrintTo(const Failure& f, std::ostream* out) { *out << f.name; }

class CipherFailure : public testing::TestWithParam<Failure> {};

// EXPECT_THROW needs its exception type at compile time, hence the branch on the flag.
TEST_P(CipherFailure, Raises) {
    if (GetParam().format) {
        EXPECT_THROW(GetParam().call(), FormatError);
    } else {
        EXPECT_THROW(GetParam().call(), CryptographicError);
    }
}

// The partial blocks are valid Base64 on purpose, so they get past decoding: 15 bytes for AES, and
// "lgUPyrgY" gives 6 for DES. The key that is not ASCII has the right length of 8 bytes and fails
// for its content. Eight bytes of 01 are a weak DES key, for which enciphering and deciphering
// coincide. An empty DES cipher is an error because PKCS#7 yields at least one block, whereas AES
// maps empty text to empty text.
INSTANTIATE_TEST_SUITE_P(
    BadInput, CipherFailure,
    testing::Values(
        Failure{"AesKeyOf15Bytes", [] { AESUtil::Encrypt("abc", "0123456789abcde", AES_IV); },
                false},
        Failure{"AesIvOf8Bytes", [] { AESUtil::Encrypt("abc", AES_KEY, "01234567"); }, false},
        Failure{"AesCipherNotWholeBlocks",
                [] { AESUtil::Decrypt(Base64Encode(AsBytes("fifteen bytes!!")), AES_KEY, AES_IV); },
                false},
        Failure{"AesMalformedBase64", [] { AESUtil::Decrypt("taQ+/QWmhZP", AES_KEY, AES_IV); },
                true},
        Failure{"DesKeyOf7Characters", [] { DESUtil::Encrypt("abc", "1234567", DES_IV); }, false},
        Failure{"DesKeyNotAscii", [] { DESUtil::Encrypt("abc", "123456\xc3\xa9", DES_IV); }, false},
        Failure{"DesIvOf9Characters", [] { DESUtil::Encrypt("abc", DES_KEY, "abcdefghi"); }, false},
        Failure{"DesWeakKey",
                [] { DESUtil::Encrypt("abc", "\x01\x01\x01\x01\x01\x01\x01\x01", DES_IV); }, false},
        Failure{"DesWrongKeyBreaksTheFill",
                [] { DESUtil::Decrypt("lgUPyrgY2lk=", "87654321", DES_IV); }, false},
        Failure{"DesEmptyCipher", [] { DESUtil::Decrypt("", DES_KEY, DES_IV); }, false},
        Failure{"DesCipherNotWholeBlocks", [] { DESUtil::Decrypt("lgUPyrgY", DES_KEY, DES_IV); },
                false},
        Failure{"DesMalformedBase64", [] { DESUtil::Decrypt("lgUP*rgY2lk=", DES_KEY, DES_IV); },
                true}),
    [](const testing::TestParamInfo<Failure>& test) { return test.param.name; });

}  // namespace
}  // namespace KPlugin::Security
