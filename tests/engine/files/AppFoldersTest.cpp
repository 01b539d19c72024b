/*
 * Checks where the engine keeps its saved data and finds its shipped assets. The default data
 * folder is worked out from an environment passed in as a map, so those cases don't depend on the
 * machine's own variables. The other tests set the folders through static functions, which outlive
 * a test, so their fixture resets them after each one.
 */
#include "engine/files/AppFolders.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/support/ScratchFolder.h"

namespace Engine {
namespace {

struct DataFolderCase {
    const char* what;
    std::map<std::string, std::string> variables;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. It makes a failing case print its description.
void PrintTo(const DataFolderCase& c, std::ostream* out) { *out << c.what; }

class DefaultDataFolder : public testing::TestWithParam<DataFolderCase> {};

TEST_P(DefaultDataFolder, FollowsTheXdgRules) {
    const DataFolderCase& c = GetParam();
    EXPECT_EQ(DefaultPersistentDataPath(Environment::FromMap(c.variables)),
              std::filesystem::path(c.expected))
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataFolder,
    testing::Values(
        DataFolderCase{
            "data home set", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/ballsort"},
        DataFolderCase{"no data home", {{"HOME", "/home/p"}}, "/home/p/.local/share/ballsort"},
        DataFolderCase{"empty data home",
                       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
                       "/home/p/.local/share/ballsort"},
        DataFolderCase{"relative data home is invalid",
                       {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}},
                       "/home/p/.local/share/ballsort"}));

TEST(DefaultDataFolderWithoutHome, FallsBackToTheAccountsHomeFolder) {
    // With no variables at all the home folder comes from the system account and differs between
    // machines. The test therefore checks that the path is absolute and how it ends, not the full
    // path.
    std::filesystem::path folder = DefaultPersistentDataPath(Environment::FromMap({}));
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder.filename(), "ballsort");
    EXPECT_EQ(folder.parent_path().filename(), "share");
}

class AppFoldersTest : public testing::Test {
protected:
    void TearDown() override {
        // An empty path clears the chosen folder, so the next test doesn't inherit one inside a
        // scratch folder that is gone.
        AppFolders::SetPersistentDataPath({});
        AppFolders::SetContentPath({});
    }
    Testing::ScratchFolder scratch;
};

TEST_F(AppFoldersTest, ChosenDataFolderIsCreatedWhenMissing) {
    const auto chosen = scratch / "a" / "b";
    AppFolders::SetPersistentDataPath(chosen);

    EXPECT_EQ(AppFolders::PersistentDataPath(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));

    // Removing the parent takes the chosen folder with it, so the next call has two levels to
    // create again. The call matters here for that effect, and its result is ignored.
    std::filesystem::remove_all(scratch / "a");
    AppFolders::PersistentDataPath();
    EXPECT_TRUE(std::filesystem::is_directory(chosen))
        << "a folder removed while running comes back";
}

TEST_F(AppFoldersTest, StreamingAssetsLiveInTheContentFolder) {
    AppFolders::SetContentPath(scratch.Path());
    EXPECT_EQ(AppFolders::StreamingAssetsPath(), scratch / "streaming-assets");
}

}  // namespace
}  // namespace Engine
