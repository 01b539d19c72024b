/*
 * Exercises the command-line cipher tool as a user would: RunEncipher starts it as a child
 * process, and the tests look at its exit status, printed text and written files. Three statuses
 * are told apart: 0 for success, 1 for a conversion that failed and 2 for wrong usage. Where the
 * library's DefaultRead checks a file the tool wrote, it runs in the test process and takes its
 * keys from the installed KeyAssetResolver, while the child gets them from --keys or its default,
 * so both sides must be set to the same keys.
 */
#include "BuildPaths.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/KeyAssetResolver.h"
#include "tests/foundation/security/KnownKeys.h"
#include "tests/tools/encipher/RunTool.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::RunEncipher;
using TestSupport::ToolResult;

const std::filesystem::path PACKAGED_KEYS =
    std::filesystem::path(BALLSORT_SOURCE_DIR) / "content/keys";

class EncipherTool : public testing::Test {
protected:
    TestSupport::KnownKeyAssets keys;  // the known-answer keys, also for --keys
    TestSupport::TempFolder work;

    std::string KeysFolder() const { return keys.Folder().Path().string(); }
};

TEST_F(EncipherTool, HelpDescribesEveryCommand) {
    ToolResult result = RunEncipher({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* command :
         {"des-encrypt", "des-decrypt", "aes-encrypt", "aes-decrypt", "md5"}) {
        EXPECT_NE(result.out.find(command), std::string::npos) << command;
    }
}

TEST_F(EncipherTool, TextsMatchTheKnownAnswers) {
    // Enciphered text is printed as base64 with a newline added; deciphered text comes back with
    // nothing added. The des-decrypt call passes the newline along, so printed output can be fed
    // straight back in.
    EXPECT_EQ(RunEncipher({"des-encrypt", "--keys", KeysFolder(), "--text", "abc"}).out,
              "lgUPyrgY2lk=\n");
    EXPECT_EQ(RunEncipher({"aes-encrypt", "--text", "abc", "--keys", KeysFolder()}).out,
              "taQ+/QWmhZPpDNGsCu8cDg==\n");
    EXPECT_EQ(RunEncipher({"des-decrypt", "--keys", KeysFolder(), "--text", "lgUPyrgY2lk=\n"}).out,
              "abc");
    EXPECT_EQ(
        RunEncipher({"aes-decrypt", "--keys", KeysFolder(), "--text", "taQ+/QWmhZPpDNGsCu8cDg=="})
            .out,
        "abc");
}

TEST_F(EncipherTool, FilesRoundTripAndReadWithTheLibrary) {
    work.Write("plain.json", R"({"Version":"1.0"})");
    ToolResult enciphered =
        RunEncipher({"des-encrypt", "--keys", KeysFolder(), "--in", (work / "plain.json").string(),
                     "--out", (work / "ClientConfig.txt").string()});
    ASSERT_EQ(enciphered.status, 0) << enciphered.err;
    EXPECT_EQ(enciphered.out, "");
    // Written to a file, the base64 has no newline. The 17 bytes of JSON fill three 8-byte DES
    // blocks, 24 bytes, which make 32 base64 characters.
    EXPECT_EQ(work.Read("ClientConfig.txt"), "CQBWQZlvKeO2QtcSDD+zSu5uTc7l5KMD");
    EXPECT_EQ(KPlugin::Security::DESFileUtil::DefaultRead(work / "ClientConfig.txt"),
              R"({"Version":"1.0"})");

    ToolResult deciphered = RunEncipher(
        {"des-decrypt", "--keys", KeysFolder(), "--in", (work / "ClientConfig.txt").string()});
    EXPECT_EQ(deciphered.out, R"({"Version":"1.0"})");
}

TEST_F(EncipherTool, DefaultKeysAreThePackagedOnes) {
    work.Write("plain", "settings");
    ASSERT_EQ(RunEncipher({"des-encrypt", "--in", (work / "plain").string(), "--out",
                           (work / "enc").string()})
                  .status,
              0);
    KPlugin::Security::KeyAssetResolver::Install(
        std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(PACKAGED_KEYS));
    EXPECT_EQ(KPlugin::Security::DESFileUtil::DefaultRead(work / "enc"), "settings");
}

TEST_F(EncipherTool, Md5PrintsTheFilesDigest) {
    work.Write("patch", "abc");
    ToolResult result = RunEncipher({"md5", (work / "patch").string()});
    EXPECT_EQ(result.status, 0);
    // The digest is printed alone, without the file name that md5sum would add.
    EXPECT_EQ(result.out, "900150983cd24fb0d6963f7d28e17f72\n");
}

TEST_F(EncipherTool, BadUsageExitsWithTwo) {
    // In order: no command, an unknown one, no input, an option without its value, two inputs, a
    // repeated option, an unknown option, then md5 with no file and with two.
    const std::vector<std::vector<std::string>> misuses = {
        {},
        {"rot13", "--text", "abc"},
        {"des-encrypt"},
        {"des-encrypt", "--text"},
        {"des-encrypt", "--text", "a", "--in", "b"},
        {"des-encrypt", "--text", "a", "--text", "b"},
        {"des-encrypt", "--text", "a", "--fast"},
        {"md5"},
        {"md5", "a", "b"},
    };
    for (const auto& arguments : misuses) {
        ToolResult result = RunEncipher(arguments);
        EXPECT_EQ(result.status, 2) << testing::PrintToString(arguments);
        EXPECT_NE(result.err.find("Try 'encipher --help'"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(EncipherTool, FailedConversionsExitWithOneAndWriteNothing) {
    const std::string out = (work / "out").string();
    // The third row is valid base64 of 16 bytes, two whole DES blocks, so neither decoding nor
    // length can reject it. The fourth points --keys at a folder in which this test puts no key
    // files.
    const std::vector<std::vector<std::string>> failures = {
        {"des-encrypt", "--keys", KeysFolder(), "--in", (work / "missing").string(), "--out", out},
        {"des-decrypt", "--keys", KeysFolder(), "--text", "not base64!", "--out", out},
        {"des-decrypt", "--keys", KeysFolder(), "--text", "taQ+/QWmhZPpDNGsCu8cDg==", "--out", out},
        {"aes-encrypt", "--keys", work.Path().string(), "--text", "abc", "--out", out},
        {"md5", (work / "missing").string()},
    };
    for (const auto& arguments : failures) {
        ToolResult result = RunEncipher(arguments);
        EXPECT_EQ(result.status, 1) << testing::PrintToString(arguments);
        EXPECT_NE(result.err.find("encipher: error: "), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// The build rule that packages the client configuration, applied to a fixture.
TEST(ContentEncipher, PackagesThePlainSourceUnderTheDefaultDesKey) {
    // The resolver is shared by the whole process and this test has no fixture, so it keeps the
    // old one and puts it back at the end. The check in between is an EXPECT, since a failing
    // ASSERT would return before that.
    auto previous = KPlugin::Security::KeyAssetResolver::Install(
        std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(PACKAGED_KEYS));
    std::ifstream plain(
        std::filesystem::path(BALLSORT_SOURCE_DIR) / "tests/tools/encipher/Fixture.json",
        std::ios::binary);
    std::string expected{std::istreambuf_iterator<char>(plain), std::istreambuf_iterator<char>()};
    EXPECT_EQ(KPlugin::Security::DESFileUtil::DefaultRead(ENCIPHERED_FIXTURE), expected);
    KPlugin::Security::KeyAssetResolver::Install(previous);
}

}  // namespace
