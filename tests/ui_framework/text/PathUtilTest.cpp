// Resource names from paths in the project's content tree.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ui_framework/text/PathUtil.h"

namespace {

// One path and the resource name wanted for it, where nullopt means the path yields no name.
struct PathCase {
    const char* path;
    bool withExtension;
    std::optional<std::string> expected;
};

// Names the case by its path in test listings.
void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.path << (c.withExtension ? " (with extension)" : "");
}

class ResourcePaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePaths, NameBelowTheResourcesFolder) {
    // Adding the path to the message shows which row failed.
    EXPECT_EQ(KPlugin::UI::PathUtil::GetResourcePath(GetParam().path, GetParam().withExtension),
              GetParam().expected)
        << GetParam().path;
}

// Backslashes count as separators and come out as slashes. The folder is matched by the end of its
// name, so GameResources counts as well. Only a dot in the file name starts an extension:
// Fonts.v2/Title stays whole. A bare "Resources" gives nothing, since no file lies below it.
INSTANTIATE_TEST_SUITE_P(
    PathUtil, ResourcePaths,
    ::testing::Values(PathCase{"Assets/Game/Resources/UI/Main.asset", false, "UI/Main"},
                      PathCase{"Assets/Game/Resources/UI/Main.asset", true, "UI/Main.asset"},
                      PathCase{"Assets/Resources/Main.prefab", false, "Main"},
                      PathCase{"Assets\\Game\\Resources\\UI\\Main.asset", false, "UI/Main"},
                      // The nearest one counts.
                      PathCase{"Assets/Resources/Pack/Resources/Icon.png", false, "Icon"},
                      PathCase{"Assets/GameResources/Icon.png", false, "Icon"},
                      PathCase{"Assets/Resources/Fonts.v2/Title", false, "Fonts.v2/Title"},
                      PathCase{"Assets/Game/UI/Main.asset", false, std::nullopt},
                      PathCase{"/Main.asset", false, std::nullopt},
                      PathCase{"Main.asset", false, std::nullopt},
                      PathCase{"Resources", false, std::nullopt}));

// A path with `depth` folders between the Resources folder and the file.
std::string Deep(int depth) {
    // Deep(2) gives "Resources/d/d/x.png".
    std::string path = "Resources";
    for (int i = 0; i < depth; ++i) path += "/d";
    return path + "/x.png";
}

// The limit is exact: with 100 folders in between the Resources folder is still found, and with
// 101 the climb stops first and the result is nullopt, as if there were none.
TEST(PathUtil, ClimbsAHundredFoldersAtMost) {
    EXPECT_TRUE(KPlugin::UI::PathUtil::GetResourcePath(Deep(100), false).has_value());
    EXPECT_EQ(KPlugin::UI::PathUtil::GetResourcePath(Deep(101), false), std::nullopt);
}

}  // namespace
