// Inputs that once broke a fuzz target, or sit at an edge its property must accept, kept in
// fuzz_regressions/<target>/ and replayed against the same properties the fuzzers check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "fuzz/json/JsonFuzzProperties.h"

namespace {

void ReplayEveryInput(const std::string& target,
                      const std::function<std::string(std::string_view)>& property) {
    const std::filesystem::path folder = std::filesystem::path(BALLSORT_SOURCE_DIR) /
                                         "tests/foundation/json/fuzz_regressions" / target;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
        EXPECT_EQ(property(input), "") << entry.path().filename();
    }
}

TEST(FuzzRegressionTest, ReaderInputs) {
    ReplayEveryInput("json_reader", JsonFuzz::ReaderPropertyBroken);
}

}  // namespace
