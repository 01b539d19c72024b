/*
 * Checks that a device id is built from two 64-bit draws, written as a UUID, and kept in the
 * stored settings over restarts. Fixed stands in for the random source, which makes ids
 * predictable and lets draws be counted.
 */
#include "engine/application/DeviceId.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/application/Application.h"
#include "engine/files/AppFolders.h"
#include "tests/engine/support/ScratchFolder.h"

namespace Engine {
namespace {

// Gives the same bits on every draw. The counter is held by pointer, so it must outlive the
// returned function.
RandomBits Fixed(std::uint64_t bits, int* calls = nullptr) {
    return [bits, calls] {
        if (calls) ++*calls;
        return bits;
    };
}

TEST(DeviceId, IsAVersionFourUuidWhateverTheRandomBits) {
    EXPECT_EQ(NewDeviceId(Fixed(0)), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(NewDeviceId(Fixed(~0ull)), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    std::uint64_t sequence[] = {0x0123456789abcdefull, 0xfedcba9876543210ull};
    int next = 0;
    // Two digits are overwritten: the third group cdef becomes 4def for the version, and fedc
    // becomes bedc because the top two bits are forced to 10, turning f (1111) into b (1011).
    EXPECT_EQ(NewDeviceId([&] { return sequence[next++]; }),
              "01234567-89ab-4def-bedc-ba9876543210");
}

TEST(DeviceId, IsMadeOnceAndSavedAtOnce) {
    Testing::ScratchFolder scratch;
    int calls = 0;
    std::string first;
    {
        StoredSettings settings(scratch / "settings.txt");
        first = LoadOrCreateDeviceId(settings, Fixed(0x1111, &calls));
        EXPECT_EQ(LoadOrCreateDeviceId(settings, Fixed(0x2222, &calls)), first);
        // No Save here: a crash now must not lose the id.
    }
    StoredSettings reopened(scratch / "settings.txt");
    EXPECT_EQ(LoadOrCreateDeviceId(reopened, Fixed(0x3333, &calls)), first);
    EXPECT_EQ(calls, 2) << "only the first id drew random bits";
}

// A restart of the game: the shared settings are read again from the data folder.
class ApplicationDeviceId : public testing::Test {
protected:
    void SetUp() override {
        AppFolders::SetPersistentDataPath(scratch.Path());
        Restart();
    }
    void TearDown() override {
        // The shared settings are closed before the data path is cleared, so the next test does
        // not meet settings opened in this scratch folder.
        Restart();
        AppFolders::SetPersistentDataPath({});
    }
    static void Restart() {
        StoredSettings::CloseShared();
        Application::Reset();
    }
    Testing::ScratchFolder scratch;
};

TEST_F(ApplicationDeviceId, StaysTheSameAcrossRestarts) {
    std::string id = Application::DeviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;

    Restart();
    // Were the id drawn again, it would now be 00000000-0000-4000-8000-000000000000 and the
    // comparison would fail.
    Application::SetDeviceIdRandom(Fixed(0));
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
}

}  // namespace
}  // namespace Engine
