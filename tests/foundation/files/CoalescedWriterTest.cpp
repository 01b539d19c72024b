#include "foundation/files/CoalescedWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "foundation/files/FileRead.h"
#include "tests/foundation/support/TempFolder.h"

namespace KPlugin::Files {
namespace {

using std::chrono::milliseconds;

// Woken by each text, or looking for one at its own pace: either way the newest text arrives.
class CoalescedWriterWaking : public ::testing::TestWithParam<std::optional<milliseconds>> {};

TEST_P(CoalescedWriterWaking, TheNewestTextReachesTheDiskWithoutAFlush) {
    TestSupport::TempFolder folder;
    CoalescedWriter writer(folder / "deep/SaveData", milliseconds(50), NewFileAccess::FollowUmask,
                           GetParam());
    for (int i = 0; i <= 200; ++i) writer.Post("text " + std::to_string(i));
    // The write is due in well under a second; ten allow for a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto written = [&] {
        std::error_code error;
        return std::filesystem::exists(folder / "deep/SaveData", error) &&
               ReadFileText(folder / "deep/SaveData") == "text 200";
    };
    while (!written() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(10));
    EXPECT_TRUE(written());
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Modes, CoalescedWriterWaking,
                         ::testing::Values(std::nullopt, milliseconds(20)), [](const auto& mode) {
                             return std::string(mode.param ? "LooksEvery20ms" : "WokenByPost");
                         });

TEST(CoalescedWriter, AWriterThatLooksAtItsOwnPaceIsWokenByFlushAndByItsEnd) {
    TestSupport::TempFolder folder;
    {
        // It would look only after a minute: the flush, then the destructor, have to wake it.
        CoalescedWriter writer(folder / "SaveData", milliseconds(0), NewFileAccess::FollowUmask,
                               milliseconds(60'000));
        writer.Post("first");
        EXPECT_EQ(writer.Flush(), std::nullopt);
        EXPECT_EQ(ReadFileText(folder / "SaveData"), "first");
        writer.Post("last");
    }
    EXPECT_EQ(ReadFileText(folder / "SaveData"), "last");
}

TEST(CoalescedWriter, FlushWaitsForTheLastTextEvenInTheGap) {
    TestSupport::TempFolder folder;
    // A gap far longer than the test: only the flush can bring the second text out.
    CoalescedWriter writer(folder / "SaveData", milliseconds(60'000));
    writer.Post("first");
    EXPECT_EQ(writer.Flush(), std::nullopt);
    writer.Post("second");
    EXPECT_EQ(writer.Flush(), std::nullopt);
    EXPECT_EQ(ReadFileText(folder / "SaveData"), "second");
}

TEST(CoalescedWriter, AFailedWriteIsToldOnceAndTheNextOneGoesThrough) {
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "SaveData");  // a folder where the file goes
    CoalescedWriter writer(folder / "SaveData", milliseconds(10));
    writer.Post("lost");
    const std::optional<std::string> failure = writer.Flush();
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("SaveData"), std::string::npos) << *failure;
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);

    std::filesystem::remove(folder / "SaveData");
    writer.Post("kept");
    EXPECT_EQ(writer.Flush(), std::nullopt);
    EXPECT_EQ(ReadFileText(folder / "SaveData"), "kept");
}

TEST(CoalescedWriter, WhatIsStillWaitingIsWrittenWhenTheWriterGoes) {
    TestSupport::TempFolder folder;
    {
        CoalescedWriter writer(folder / "SaveData", milliseconds(60'000));
        writer.Post("first");
        writer.Flush();
        writer.Post("last");
    }
    EXPECT_EQ(ReadFileText(folder / "SaveData"), "last");
}

}  // namespace
}  // namespace KPlugin::Files
