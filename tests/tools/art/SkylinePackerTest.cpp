/*
 * Checks that rectangles are packed inside a page, apart from each other and the same way each
 * time. Both packers take a list of sizes and give places in the same order, so place i belongs to
 * size i. ExpectPaddedAndApart judges the geometry without knowing how it was reached, and the
 * parameterised test runs it over several sets of sizes. The remaining tests pin page sizes and
 * failures: PackSkyline is given a page and returns an empty optional when it is too small, while
 * PackOnSmallestPage looks for the page itself and throws when none up to its limit will do.
 */
#include "tools/art/SkylinePacker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ArtTools {
namespace {

// Every rectangle inside the page with the padding to spare, and no two closer than the padding.
void ExpectPaddedAndApart(const std::vector<PackSize>& sizes, const std::vector<PackPlace>& places,
                          int width, int height, int padding) {
    // Guards the indexing below. A failed ASSERT in a helper returns from the helper only, and the
    // calling test goes on.
    ASSERT_EQ(places.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_GE(places[i].x, padding) << i;
        EXPECT_GE(places[i].y, padding) << i;
        EXPECT_LE(places[i].x + sizes[i].width + padding, width) << i;
        EXPECT_LE(places[i].y + sizes[i].height + padding, height) << i;
        for (std::size_t j = i + 1; j < sizes.size(); ++j) {
            // Being clear along one axis is enough. The padding is counted once between
            // neighbours, not once for each: with padding 4, a rectangle 100 wide at x 4 allows
            // the next at x 108.
            const bool apart = places[i].x + sizes[i].width + padding <= places[j].x ||
                               places[j].x + sizes[j].width + padding <= places[i].x ||
                               places[i].y + sizes[i].height + padding <= places[j].y ||
                               places[j].y + sizes[j].height + padding <= places[i].y;
            EXPECT_TRUE(apart) << "rectangles " << i << " and " << j
                               << " are closer than the padding";
        }
    }
}

struct PackCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    std::string name;
    std::vector<PackSize> sizes;
    int padding;
};

std::vector<PackSize> Repeat(PackSize size, int count) {
    return std::vector<PackSize>(count, size);
}

std::vector<PackSize> Mixed() {
    std::vector<PackSize> sizes;
    // Plain arithmetic gives varied sizes that are the same on every run: widths from 8 to 127 and
    // heights from 6 to 205. For i = 4 it gives 8 + 28 = 36 by 6 + 12 = 18.
    for (int i = 0; i < 40; ++i) sizes.push_back({8 + (i * 37) % 120, 6 + (i * 53) % 200});
    // A tall, a wide and a tiny one, all outside the range of the formula above, come last in the
    // list.
    sizes.push_back({132, 480});
    sizes.push_back({400, 136});
    sizes.push_back({4, 4});
    return sizes;
}

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.name; }

class PackOnSmallestPageTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackOnSmallestPageTest, PlacesEverythingApartInsideThePage) {
    const PackCase& c = GetParam();
    const PackedPage page = PackOnSmallestPage(c.sizes, c.padding, 4096);
    ExpectPaddedAndApart(c.sizes, page.places, page.width, page.height, c.padding);
    // Deterministic: the build must give the same atlas for the same sprites.
    const PackedPage again = PackOnSmallestPage(c.sizes, c.padding, 4096);
    EXPECT_EQ(again.width, page.width);
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        EXPECT_EQ(again.places[i].x, page.places[i].x);
        EXPECT_EQ(again.places[i].y, page.places[i].y);
    }
}

// "touching" repeats the mixed set without padding, where edges may meet. "wide_padding" has gaps
// almost as large as the rectangles are high.
INSTANTIATE_TEST_SUITE_P(Sets, PackOnSmallestPageTest,
                         testing::Values(PackCase{"one", {{100, 100}}, 4},
                                         PackCase{"balls", Repeat({104, 104}, 64), 4},
                                         PackCase{"mixed", Mixed(), 4},
                                         PackCase{"touching", Mixed(), 0},
                                         PackCase{"wide_padding", Repeat({30, 10}, 50), 9}),
                         [](const auto& test) { return test.param.name; });

TEST(PackOnSmallestPage, ChoosesTheSmallestPowerOfTwoPage) {
    const std::vector<PackSize> one{{100, 100}};
    const PackedPage page = PackOnSmallestPage(one, 4, 4096);
    // 100 + 4 + 4 = 108, and 128 is the next power of two.
    EXPECT_EQ(page.width, 128);
    EXPECT_EQ(page.height, 128);
    // 124 + 4 on either side no longer fits 128.
    const std::vector<PackSize> large{{124, 124}};
    EXPECT_EQ(PackOnSmallestPage(large, 4, 4096).width, 256);
}

TEST(PackOnSmallestPage, RefusesSpritesThatCannotFit) {
    const std::vector<PackSize> huge{{5000, 10}};
    EXPECT_THROW(PackOnSmallestPage(huge, 4, 4096), std::runtime_error);
    // Each square would fit alone, but 50 of them cover 18,000,000 pixels and a page of 2048 by
    // 2048 has 4,194,304.
    const std::vector<PackSize> many = Repeat({600, 600}, 50);
    EXPECT_THROW(PackOnSmallestPage(many, 4, 2048), std::runtime_error);
}

TEST(PackSkyline, ReportsAPageTooSmall) {
    const std::vector<PackSize> sizes = Repeat({50, 50}, 5);
    // A page of 100 by 100 holds four of these squares, so the fifth has no place. At 150 by 100
    // there is room for six.
    EXPECT_FALSE(PackSkyline(sizes, 100, 100, 0).has_value());
    ASSERT_TRUE(PackSkyline(sizes, 150, 100, 0).has_value());
    // An empty rectangle is a caller's mistake, so it throws instead of reporting a page too
    // small.
    EXPECT_THROW(PackSkyline(std::vector<PackSize>{{0, 5}}, 100, 100, 0), std::invalid_argument);
}

TEST(PackSkyline, FillsGapsBelowTallerNeighbours) {
    // A tall sprite, then two short ones: the second short one must go beside the first, not on
    // top of the tall one, so four of them fit a page only as tall as the tall sprite.
    const std::vector<PackSize> sizes{{50, 100}, {50, 50}, {50, 50}, {50, 50}};
    const auto places = PackSkyline(sizes, 150, 100, 0);
    ASSERT_TRUE(places.has_value());
    ExpectPaddedAndApart(sizes, *places, 150, 100, 0);
}

}  // namespace
}  // namespace ArtTools
