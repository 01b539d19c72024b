/*
 * Covers the opening of web addresses at three levels: the check that accepts or refuses an
 * address, Application::OpenURL with a recording opener put in, and the launch of an xdg-open
 * program. The launch tests run a small script from a scratch folder, so no browser is started.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "tests/engine/support/ScratchFolder.h"

namespace Engine {
namespace {

// The scheme is matched without regard to case and must be followed by // and a host. A blank or
// line break anywhere refuses the address, as does a leading dash.
TEST(OpenableUrl, OnlyHttpAndHttpsAddressesWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/privacy.html", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"http://127.0.0.1:8080/", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond line", false},
        {" https://example.com", false},
        {"-https://example.com", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(IsOpenableUrl(url), openable) << url;
}

class OpenUrlTest : public testing::Test {
protected:
    void SetUp() override {
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return openerSucceeds;
        });
    }
    // The opener captures this fixture, so Application is reset before the fixture's members go
    // away.
    void TearDown() override { Application::Reset(); }

    std::vector<std::string> opened;
    bool openerSucceeds = true;
    LogRecorder log;
};

TEST_F(OpenUrlTest, HandsAcceptedAddressesToTheOpenerUnchanged) {
    // The query comes through as written: %20 is not decoded on the way to the opener.
    EXPECT_TRUE(
        Application::OpenURL("https://example.com/ucenter/user/privacy.html?lang=en&x=%20"));
    EXPECT_EQ(
        opened,
        (std::vector<std::string>{"https://example.com/ucenter/user/privacy.html?lang=en&x=%20"}));
}

TEST_F(OpenUrlTest, RefusesOtherAddressesWithAWarning) {
    EXPECT_FALSE(Application::OpenURL("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only http and https addresses are opened"));
}

TEST_F(OpenUrlTest, RefusedAddressesCannotForgeLogLines) {
    EXPECT_FALSE(Application::OpenURL("javascript:x\n[error] forged"));
    // The address holds a line break; written out raw, its second half would read as a log entry
    // of its own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos) << log.Lines()[0].text;
}

TEST_F(OpenUrlTest, AnOpenerThatFailsIsReported) {
    openerSucceeds = false;
    // The address itself is acceptable, so the false result comes from the opener.
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not open"));
}

// A stand-in xdg-open that writes down how many arguments it got and what the first was.
class XdgOpenLaunch : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(scratch / "bin");
        // The script writes to a .tmp file and renames it to .out, so a reader that finds the
        // record finds it complete. $0 is the script's own path, which puts the record beside it.
        Testing::WriteFileForTest(
            scratch / "bin" / "xdg-open",
            "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n");
        chmod((scratch / "bin" / "xdg-open").c_str(), 0755);
    }
    // The first PATH entry does not exist, so the search has to go on to the second.
    Environment PathTo(const std::filesystem::path& folder) const {
        return Environment::FromMap({{"PATH", "/nonexistent:" + folder.string()}});
    }
    // The launched program runs on its own, so its record is polled for: up to 500 tries of 10 ms,
    // about five seconds. An empty result then fails the caller's comparison.
    std::optional<std::string> WaitForRecord() const {
        const auto record = scratch / "bin" / "xdg-open.out";
        for (int attempt = 0; attempt < 500 && !std::filesystem::exists(record); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!std::filesystem::exists(record)) return std::nullopt;
        return Testing::ReadFileForTest(record);
    }

    Testing::ScratchFolder scratch;
};

TEST_F(XdgOpenLaunch, PassesTheAddressAsOneArgumentWithNoShellInBetween) {
    // A shell reading this address would run the touch command and create the pwned file, or split
    // the text at & and ;. The record must instead show one argument, equal to the whole address.
    const std::string url =
        "https://example.com/?q=$(touch " + (scratch / "pwned").string() + ")&a=1;b='2'`id`";

    ASSERT_TRUE(LaunchXdgOpen(url, PathTo(scratch / "bin")));

    EXPECT_EQ(WaitForRecord(), "1\n" + url);
    EXPECT_FALSE(std::filesystem::exists(scratch / "pwned"));
}

TEST_F(XdgOpenLaunch, FailsWhenXdgOpenIsNotOnThePath) {
    // The "empty" folder is never created, and the second call has no PATH at all; both give
    // false.
    EXPECT_FALSE(LaunchXdgOpen("https://example.com", PathTo(scratch / "empty")));
    EXPECT_FALSE(LaunchXdgOpen("https://example.com", Environment::FromMap({})));
}

}  // namespace
}  // namespace Engine
