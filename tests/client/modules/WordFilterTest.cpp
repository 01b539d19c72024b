// The word filter on a table of texts, and the module loading its packaged list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/WordFilterModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

// Rows fill the fields by position, so a new field goes at the end with a default; a row that
// leaves out deep and mask runs with 1 and "*".
struct FilterCase {
    const char* what;
    std::vector<std::string> words;
    std::string text;
    std::string masked;
    bool found;
    int deep = 1;
    std::string mask = "*";
};

TEST(WordFilterTest, MasksBannedWordsAndWhatStandsBetweenTheirLetters) {
    // deep is the largest gap allowed between two letters of a word: "b..a..d" has gaps of two, so
    // it stays as it is at 1 and turns into seven masks at 2. The mask is written once per
    // character of the span, gaps included, and characters are counted, not bytes: the two wide
    // ones give two masks.
    const std::vector<FilterCase> cases{
        {"at the end", {"bad"}, "so bad", "so ***", true},
        {"one character between letters", {"bad"}, "b.a.d!", "*****!", true},
        {"two characters between letters", {"bad"}, "b..a..d", "b..a..d", false},
        {"a deeper search", {"bad"}, "b..a..d", "*******", true, 2},
        {"upper case", {"bad"}, "BaD news", "*** news", true},
        {"every occurrence", {"bad"}, "bad, bad", "***, ***", true},
        {"several words in list order", {"bad", "ugly"}, "ugly bad", "**** ***", true},
        {"an entry of the mask only", {"*", "**", "bad"}, "bad", "***", true},
        {"the mask inside an entry", {"b*ad"}, "bad", "***", true},
        {"an empty line", {"", "bad"}, "bad", "***", true},
        {"a later match is not looked for", {"bad"}, "b xxx bad", "b xxx bad", false},
        {"no word", {"bad"}, "good", "good", false},
        {"wide characters", {"坏人"}, "你是坏人吗", "你是**吗", true},
        {"a mask of several characters", {"bad"}, "bad", "[x][x][x]", true, 1, "[x]"},
        // A mask made of the word's own letters: searching again from the start would match the
        // mask for ever; the search goes on behind each masked span instead.
        {"a mask holding the word's letters", {"ab"}, "ab ab", "baba baba", true, 1, "ba"},
    };
    for (const FilterCase& test : cases) {
        SCOPED_TRACE(test.what);
        std::string result;
        EXPECT_EQ(FilterText(test.words, test.text, result, test.deep, false, false, test.mask),
                  test.found);
        EXPECT_EQ(result, test.masked);
    }
}

TEST(WordFilterTest, CheckOnlyStopsAtTheFirstFindAndKeepsTheText) {
    std::string result;
    // The fifth argument reports the first find without masking it, the sixth trims both ends of
    // the result.
    EXPECT_TRUE(FilterText({"bad"}, "  so bad  ", result, 1, true, true));
    EXPECT_EQ(result, "so bad");
    EXPECT_FALSE(FilterText({"bad"}, "  fine ", result, 1, true, false));
    EXPECT_EQ(result, "  fine ");
}

class WordFilterModuleTest : public TestSupport::ModulesFixture {};

TEST_F(WordFilterModuleTest, TextsPassUntilTheListHasLoaded) {
    content.Write("WordFilter.txt", "bad\r\nugly\r\n");
    StartGame();
    WordFilterModule& filter = *client->WordFilter;
    std::string result;
    // Without a list the module finds nothing, yet it still trims when asked to.
    client->WordFilter->filterWords.reset();
    EXPECT_FALSE(filter.Filter(" bad ", result, 1, false, true));
    EXPECT_EQ(result, "bad");

    filter.Ready();
    // The load that Ready starts is answered on the frame loop, so the list is there only after a
    // step.
    Step();
    ASSERT_TRUE(filter.filterWords);
    // The line break that ends the file leaves an empty last entry; it matches nothing, as the "an
    // empty line" row above shows.
    EXPECT_EQ(*filter.filterWords, (std::vector<std::string>{"bad", "ugly", ""}));
    EXPECT_TRUE(filter.Filter("ugly", result));
    EXPECT_EQ(result, "****");
}

// No WordFilter.txt is written here, so the list stays null and the text must come back as it was.
TEST_F(WordFilterModuleTest, MissingListFiltersNothing) {
    StartGame();
    Step();
    EXPECT_FALSE(client->WordFilter->filterWords);
    std::string result;
    EXPECT_FALSE(client->WordFilter->Filter("bad", result));
    EXPECT_EQ(result, "bad");
}

}  // namespace
}  // namespace GameClient
