/*
 * Checks a store of keys and values that lives in memory and is written to one text file. Most
 * tests change a store, save it, then open a second one on the same path, so that the answers come
 * from the disk. The damaged-file tests put bad bytes in place first and check that they survive
 * under another name while the whole lines are still used. The last group works on the
 * process-wide store, which saves on application events and from a writer thread; that state
 * outlives a test, so its fixture closes the store before and after each one.
 */
#include "engine/settings/StoredSettings.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

#include <cfloat>
#include <chrono>
#include <locale>
#include <thread>

#include "engine/application/ApplicationEvents.h"
#include "engine/core/Log.h"
#include "engine/files/AppFolders.h"
#include "tests/engine/support/ScratchFolder.h"

namespace Engine {
namespace {

using Testing::ReadFileForTest;
using Testing::WriteFileForTest;

class StoredSettingsTest : public testing::Test {
protected:
    std::filesystem::path File() const { return scratch / "settings.txt"; }
    // Reads the file afresh, so changes that the store under test has not saved yet do not show
    // here.
    StoredSettings Reopened() const { return StoredSettings(File()); }

    Testing::ScratchFolder scratch;
    LogRecorder log;
};

TEST_F(StoredSettingsTest, AwkwardKeysAndValuesSurviveSavingAndLoading) {
    // The two strings holding a NUL are given their lengths, 7 and 10, because a plain literal
    // would end at the NUL. The keys "end" and "ballsort settings 1" begin their lines like the
    // closing line and the header, and must still load as entries.
    const std::vector<std::pair<std::string, std::string>> entries{
        {"plain", "value"},
        {"", "empty key"},
        {"empty value", ""},
        {"tab\tkey", "tab\tvalue"},
        {"lines", "first\nsecond\r\nthird\r"},
        {"backslashes\\", "\\t is not a tab, \\\\n is not a line"},
        {std::string("nul\0key", 7), std::string("nul\0value\0", 10)},
        {"utf-8 金币", "语言 ✓"},
        {"end", "end"},
        {"ballsort settings 1", "a header look-alike"},
    };
    {
        StoredSettings settings(File());
        for (const auto& [key, value] : entries) settings.SetString(key, value);
        settings.Save();
    }
    StoredSettings loaded = Reopened();
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(loaded.HasKey(key)) << key;
        // The default differs from every stored value, so the entry with an empty value must come
        // back as "" and not count as missing.
        EXPECT_EQ(loaded.GetString(key, "absent"), value) << key;
    }
    // Only this wording is ruled out: opening the first store logs a warning of its own, since
    // there is no file yet.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "cannot use"));
}

TEST_F(StoredSettingsTest, FileIsSortedLinesBetweenAHeaderAndAnEndLine) {
    StoredSettings settings(File());
    settings.SetInt("GoldNum", 300);
    settings.SetFloat("Vol", 0.5f);
    settings.SetString("K_CONFIG", "a\tb\nc\\");
    settings.Save();

    // The whole file is compared byte for byte, so any change of format shows here. Keys come out
    // sorted, K_CONFIG before Vol, although they were set the other way round.
    EXPECT_EQ(ReadFileForTest(File()),
              "ballsort settings 1\n"
              "GoldNum\t300\n"
              "K_CONFIG\ta\\tb\\nc\\\\\n"
              "Vol\t0.5\n"
              "end\n");
}

struct TypedCase {
    const char* stored;
    int asInt;
    float asFloat;
};

// The whole text must be a number: "12abc" gives the default, not 12. 2147483648 is one above the
// largest int, so the int read refuses it instead of wrapping, while the float read takes it.
TEST_F(StoredSettingsTest, TypedReadsTakeOnlyWholeNumbersOfTheirType) {
    // Default -1 for ints and -1.5 for floats shows where the text was refused.
    const TypedCase cases[] = {
        {"42", 42, 42.0f},
        {"-7", -7, -7.0f},
        {"3.5", -1, 3.5f},
        {"1e3", -1, 1000.0f},
        {"12abc", -1, -1.5f},
        {" 5", -1, -1.5f},
        {"5 ", -1, -1.5f},
        {"+5", -1, -1.5f},
        {"", -1, -1.5f},
        {"2147483647", 2147483647, 2147483647.0f},
        {"2147483648", -1, 2147483648.0f},
        {"0,5", -1, -1.5f},
        {"True", -1, -1.5f},
    };
    StoredSettings settings(File());
    for (const auto& c : cases) {
        settings.SetString("key", c.stored);
        EXPECT_EQ(settings.GetInt("key", -1), c.asInt) << '"' << c.stored << '"';
        EXPECT_EQ(settings.GetFloat("key", -1.5f), c.asFloat) << '"' << c.stored << '"';
    }
    EXPECT_EQ(settings.GetInt("absent", 5), 5);
    EXPECT_EQ(settings.GetFloat("absent", 1.0f), 1.0f);
    EXPECT_EQ(settings.GetString("absent", "fallback"), "fallback");
}

TEST_F(StoredSettingsTest, FloatsReadBackExactly) {
    StoredSettings settings(File());
    // The values are hard to carry through decimal text: 0.1 and 1/3 have no exact binary form,
    // 1e-45 is the smallest float above zero, and FLT_MAX overflows if its text is rounded up.
    for (float value : {0.1f, 1.0f / 3.0f, -0.0f, FLT_MIN, FLT_MAX, 1e-45f, 16777217.0f}) {
        settings.SetFloat("f", value);
        EXPECT_EQ(settings.GetFloat("f", 99.0f), value) << settings.GetString("f");
    }
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int.
    settings.SetInt("i", -2147483647 - 1);
    EXPECT_EQ(settings.GetInt("i"), -2147483647 - 1);
}

// A locale whose decimal point is a comma, as a German desktop would install.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a number written through this locale would come out as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(StoredSettingsTest, NumberTextIgnoresTheProcessLocale) {
    // The locale takes ownership of the facet, so nothing here deletes it.
    std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    StoredSettings settings(File());
    settings.SetFloat("Vol", 0.5f);
    settings.SetInt("GoldNum", 1234567);
    std::string volume = settings.GetString("Vol");
    std::string gold = settings.GetString("GoldNum");
    float readBack = settings.GetFloat("Vol");
    // The old locale is put back before anything is checked, so the checks and the tests that
    // follow run under it.
    std::locale::global(previous);

    EXPECT_EQ(volume, "0.5");
    EXPECT_EQ(gold, "1234567");
    EXPECT_EQ(readBack, 0.5f);
}

TEST_F(StoredSettingsTest, ChangesReachTheDiskOnlyWhenSaved) {
    StoredSettings settings(File());
    settings.SetInt("GoldNum", 300);
    EXPECT_FALSE(std::filesystem::exists(File()));
    settings.Save();
    settings.SetInt("GoldNum", 400);
    // The store already holds 400 in memory, but the disk must still say 300.
    EXPECT_EQ(Reopened().GetInt("GoldNum"), 300);
    settings.Save();
    EXPECT_EQ(Reopened().GetInt("GoldNum"), 400);
    // Saving twice leaves just the one file, with no temporary or backup beside it.
    EXPECT_EQ(scratch.Listing(), "settings.txt");
}

TEST_F(StoredSettingsTest, SavingWithoutChangesWritesNothing) {
    StoredSettings settings(File());
    settings.Save();
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed, so no file is made";

    settings.SetInt("a", 1);
    settings.Save();
    // Removing the file makes a needless write visible: if the next Save wrote anything, the file
    // would be back.
    std::filesystem::remove(File());
    settings.SetInt("a", 1);  // the same value is no change
    settings.Save();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(StoredSettingsTest, DeletionsAreSavedToo) {
    {
        StoredSettings settings(File());
        settings.SetInt("a", 1);
        settings.SetInt("b", 2);
        settings.SetInt("c", 3);
        settings.Save();
        settings.DeleteKey("b");
        // Deleting a key that does not exist is allowed and does nothing.
        settings.DeleteKey("never there");
        EXPECT_FALSE(settings.HasKey("b"));
        settings.Save();
    }
    StoredSettings settings = Reopened();
    EXPECT_TRUE(settings.HasKey("a"));
    EXPECT_FALSE(settings.HasKey("b"));
    // DeleteAll changes memory only, like the other setters, and needs the Save after it to reach
    // the file.
    settings.DeleteAll();
    settings.Save();
    EXPECT_FALSE(Reopened().HasKey("a"));
    EXPECT_FALSE(Reopened().HasKey("c"));
}

TEST_F(StoredSettingsTest, MissingFileStartsEmptyWithAWarning) {
    StoredSettings settings(File());
    EXPECT_FALSE(settings.HasKey("GoldNum"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no settings file"));
}

TEST_F(StoredSettingsTest, SavingMakesTheFolderWhenMissing) {
    StoredSettings settings(scratch / "new" / "settings.txt");
    settings.SetInt("a", 1);
    settings.Save();
    EXPECT_EQ(StoredSettings(scratch / "new" / "settings.txt").GetInt("a"), 1);
}

struct DamagedCase {
    const char* what;
    std::string bytes;
    // The gold a whole line of the damaged file kept; -1 for none.
    int keptGold = -1;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of DamagedCase;
// it makes a case show by its description.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }

class DamagedSettingsFile : public StoredSettingsTest,
                            public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsFile, IsSetAsideAndNeverOverwritten) {
    const std::string damaged = GetParam().bytes;
    WriteFileForTest(File(), damaged);

    StoredSettings settings(File());
    // Whole lines before the damage count and later ones do not. "GoldNum 30" without a line end
    // is dropped, since it may be the start of 300, and of a repeated key the first value stays.
    EXPECT_EQ(settings.GetInt("GoldNum", -1), GetParam().keptGold);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "set it aside as")) << GetParam().what;

    // A new value after the damage must go to a fresh settings.txt, leaving the copy set aside
    // exactly as it was found.
    settings.SetInt("GoldNum", 5);
    settings.Save();
    EXPECT_EQ(ReadFileForTest(scratch / "settings.txt.damaged"), damaged);
    EXPECT_EQ(Reopened().GetInt("GoldNum"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    testing::Values(
        DamagedCase{"empty file", ""}, DamagedCase{"another format", "{\"GoldNum\": 300}\n"},
        DamagedCase{"a later version", "ballsort settings 2\nGoldNum\t300\nend\n"},
        DamagedCase{"cut after an entry", "ballsort settings 1\nGoldNum\t300\n", 300},
        DamagedCase{"cut inside a line", "ballsort settings 1\nGoldNum\t30"},
        DamagedCase{"line without a tab", "ballsort settings 1\nGoldNum 300\nend\n"},
        DamagedCase{"unknown escape", "ballsort settings 1\nGoldNum\t3\\x00\nend\n"},
        DamagedCase{"escape cut off", "ballsort settings 1\nGoldNum\t300\\\nend\n"},
        DamagedCase{"raw tab in a value", "ballsort settings 1\nGoldNum\t3\t00\nend\n"},
        DamagedCase{"repeated key", "ballsort settings 1\nGoldNum\t1\nGoldNum\t2\nend\n", 1},
        DamagedCase{"text after the end", "ballsort settings 1\nend\nGoldNum\t300\n"},
        DamagedCase{"windows line ends", "ballsort settings 1\r\nGoldNum\t300\r\nend\r\n"}));

TEST_F(StoredSettingsTest, AFileCutOffKeepsEveryWholeLineAndWritesThemBack) {
    const std::string cut = "ballsort settings 1\nDeviceId\tabc\nGoldNum\t300\nSwitch\t1\nVol";
    WriteFileForTest(File(), cut);
    {
        StoredSettings settings(File());
        EXPECT_EQ(settings.GetString("DeviceId"), "abc");
        EXPECT_EQ(settings.GetInt("GoldNum"), 300);
        EXPECT_EQ(settings.GetInt("Switch"), 1);
        EXPECT_FALSE(settings.HasKey("Vol"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the file is cut off"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the 3 entries that were intact"));
        // Nothing was set here, yet this Save must write: entries rescued from a damaged file
        // count as unsaved, since the file they came from has been moved away.
        settings.Save();
    }
    EXPECT_EQ(ReadFileForTest(scratch / "settings.txt.damaged"), cut);
    EXPECT_EQ(Reopened().GetInt("GoldNum"), 300) << "the kept lines are a whole file again";
}

TEST_F(StoredSettingsTest, EachDamagedFileKeepsItsOwnCopy) {
    WriteFileForTest(File(), "first damage");
    // No entry could be kept from this file, so Save has nothing to write and the listing below
    // shows no settings.txt. The second copy gets ".1" because the first name is taken.
    StoredSettings(File()).Save();
    WriteFileForTest(File(), "second damage");
    StoredSettings(File()).Save();

    EXPECT_EQ(scratch.Listing(), "settings.txt.damaged settings.txt.damaged.1");
    EXPECT_EQ(ReadFileForTest(scratch / "settings.txt.damaged"), "first damage");
    EXPECT_EQ(ReadFileForTest(scratch / "settings.txt.damaged.1"), "second damage");
}

TEST_F(StoredSettingsTest, UnreadableFileIsSetAsideAsWell) {
    // A folder in the file's place cannot be read as a file whatever rights the user has. It is
    // moved aside with its contents.
    std::filesystem::create_directory(File());
    Testing::WriteFileForTest(File() / "inside", "kept");

    StoredSettings settings(File());
    settings.SetInt("a", 1);
    settings.Save();

    EXPECT_EQ(ReadFileForTest(scratch / "settings.txt.damaged" / "inside"), "kept");
    EXPECT_EQ(Reopened().GetInt("a"), 1);
}

class SharedSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // A shared store left open by an earlier test would still use that test's folder, so it is
        // closed before the path changes.
        StoredSettings::CloseShared();
        AppFolders::SetPersistentDataPath(scratch.Path());
    }
    void TearDown() override {
        // The store is closed while the scratch folder still exists; the folder is a member and
        // goes only after TearDown.
        StoredSettings::CloseShared();
        AppFolders::SetPersistentDataPath({});
        ApplicationEvents::Shared().ResetState();
    }
    // Opens a separate store, so it reports what is on the disk and not what the shared store
    // holds; -1 means nothing was saved. Since opening a cut-off file moves it aside, calling this
    // while the writer thread works relies on each save appearing whole.
    int SavedGold() const { return StoredSettings(scratch / "settings.txt").GetInt("GoldNum", -1); }

    Testing::ScratchFolder scratch;
};

TEST_F(SharedSettingsTest, IsSavedInTheDataFolderWhenTheApplicationPausesAndQuits) {
    StoredSettings& shared = StoredSettings::Shared();
    EXPECT_EQ(shared.File(), scratch / "settings.txt");

    shared.SetInt("GoldNum", 1);
    // The value is checked right after the call, so the save has to be finished when NotifyPause
    // returns.
    ApplicationEvents::Shared().NotifyPause();
    EXPECT_EQ(SavedGold(), 1);

    ApplicationEvents::Shared().NotifyResume();
    shared.SetInt("GoldNum", 2);
    ApplicationEvents::Shared().NotifyQuit();
    EXPECT_EQ(SavedGold(), 2);
}

TEST_F(SharedSettingsTest, EveryChangeReachesTheDiskWithoutAPause) {
    StoredSettings& shared = StoredSettings::Shared();
    for (int gold = 1; gold <= 50; ++gold) shared.SetInt("GoldNum", gold);
    // The writer thread is due within a second; ten allow for a loaded machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for the last value only; the writer may join many quick changes into one save.
    while (SavedGold() != 50 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(SavedGold(), 50);
}

TEST_F(SharedSettingsTest, WhatTheGameStoresOnPauseIsSavedWithIt) {
    StoredSettings& shared = StoredSettings::Shared();
    // Registered after the store, as a behaviour writing its alive time on pause would be.
    auto token = ApplicationEvents::Shared().AddListener(
        [&](ApplicationEvent) { shared.SetInt("GoldNum", 7); });
    // The store began listening first, so saving in its turn would miss the 7. The save has to
    // come after the other listeners have run.
    ApplicationEvents::Shared().NotifyPause();
    // The listener holds a reference to the shared store, so it is removed before TearDown closes
    // that store.
    ApplicationEvents::Shared().RemoveListener(token);
    EXPECT_EQ(SavedGold(), 7);
}

TEST_F(SharedSettingsTest, ClosedStoreNoLongerListens) {
    StoredSettings::Shared().SetInt("GoldNum", 1);
    // If the closed store still listened, the pause below could write its 1 over the 3.
    StoredSettings::CloseShared();
    StoredSettings other(scratch / "settings.txt");
    other.SetInt("GoldNum", 3);
    other.Save();
    ApplicationEvents::Shared().NotifyPause();
    EXPECT_EQ(SavedGold(), 3);
}

TEST_F(SharedSettingsTest, TheFileIsThePlayersOnly) {
    StoredSettings::Shared().SetInt("GoldNum", 1);
    ApplicationEvents::Shared().NotifyPause();
    struct stat info {};
    ASSERT_EQ(::stat((scratch / "settings.txt").c_str(), &info), 0);
    // The mask drops the file type and leaves the permission bits: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "it holds the login credentials";
}

}  // namespace
}  // namespace Engine
