/*
 * Loads sprite atlases from an index written for each test and checks the pages and sprites that
 * come out. An index lists pages, each made of stripe pictures stacked from top to bottom, and
 * sprites as rectangles on those pages. A sprite that does not fit its page becomes null and
 * leaves the others alone, but a fault in the index itself refuses the whole atlas. PutIndex
 * writes the index and Load reads it back together with the pictures from SetUp.
 */
#include "engine/resources/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/HeadlessRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ContentFixture.h"

namespace Engine {
namespace {

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main page in two stripes of unequal height, as a page that does not divide evenly
        // is cut; a second page of one stripe.
        content.PutPng("Atlas/UI.0.png", 200, 60);
        // The stripes share a width of 200, and their heights add up to the declared 100: 60 + 40.
        content.PutPng("Atlas/UI.1.png", 200, 40);
        content.PutPng("Atlas/UI.Shop.0.png", 50, 40);
        resources.SetContext({&renderer, nullptr});
    }
    static constexpr const char* PAGES =
        R"({"stripes": ["UI.0.png", "UI.1.png"], "width": 200, "height": 100},
           {"stripes": ["UI.Shop.0.png"], "width": 50, "height": 40})";
    // Both arguments are the insides of JSON arrays, with commas but without brackets, so a test
    // can pass broken entries or none. A second call replaces the index, and the resources must be
    // cleared before they are asked for it again.
    void PutIndex(const std::string& sprites, const std::string& pages = PAGES) {
        content.Put("Atlas/UI.json", R"({"format": 3, "atlas": "UI", "pages": [)" + pages +
                                         R"(], "sprites": [)" + sprites + "]}");
    }

    // The resources come last because they are built from the folder and are given the renderer's
    // address; they are destroyed first.
    Testing::ContentFixture content;
    HeadlessRenderer renderer;
    Resources resources{content.Root()};
};

TEST_F(SpriteAtlasTest, SpritesKeepTheirPageRectangleBordersAndPivot) {
    PutIndex(R"({"name": "Frame_btn", "page": 0, "x": 50, "y": 20, "w": 100, "h": 40,
                 "border": {"left": 8, "bottom": 6, "right": 10, "top": 4}, "pivot": {"x": 0.25, "y": 1}},
                {"name": "Icon_Coin2", "x": 0, "y": 0, "w": 20, "h": 20},
                {"name": "Tag_Sale", "page": 1, "x": 10, "y": 20, "w": 25, "h": 10})");
    const auto atlas = resources.Load<SpriteAtlas>("UI");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "UI");
    ASSERT_EQ(atlas->pages.size(), 2u);
    const Texture2D& main = *atlas->pages[0];
    EXPECT_EQ(main.size, (TextureSize{200, 100})) << "the stripes stack into one page";
    // The files are kept in the order of the index, which is the order they are stacked in.
    EXPECT_EQ(main.stripes,
              (std::vector<std::filesystem::path>{content.Root() / "Atlas/UI.0.png",
                                                  content.Root() / "Atlas/UI.1.png"}));
    EXPECT_EQ(atlas->names, (std::vector<std::string>{"Frame_btn", "Icon_Coin2", "Tag_Sale"}));
    ASSERT_EQ(atlas->sprites.size(), 3u);

    const Sprite& frame = *atlas->sprites[0];
    EXPECT_EQ(frame.name, "Frame_btn");
    EXPECT_EQ(frame.frame.texture, main.id);
    // Pixels divided by the page's size, with y counted from the top: 50 / 200, 20 / 100, 100 /
    // 200 and 40 / 100.
    EXPECT_EQ(frame.frame.uv, (FloatRect{0.25f, 0.2f, 0.5f, 0.4f}));
    EXPECT_EQ(frame.Width(), 100);
    EXPECT_EQ(frame.Height(), 40);
    EXPECT_EQ(frame.frame.border.left, 8);
    EXPECT_EQ(frame.frame.border.bottom, 6);
    EXPECT_EQ(frame.frame.border.right, 10);
    EXPECT_EQ(frame.frame.border.top, 4);
    EXPECT_EQ(frame.pivot, (Point{0.25f, 1}));

    const Sprite& coin = *atlas->sprites[1];
    EXPECT_EQ(coin.frame.texture, main.id) << "no page given: the first";
    EXPECT_EQ(coin.frame.border.left, 0) << "no border given: none";
    EXPECT_EQ(coin.pivot, (Point{0.5f, 0.5f})) << "no pivot given: the centre";

    const Sprite& tag = *atlas->sprites[2];
    EXPECT_EQ(tag.frame.texture, atlas->pages[1]->id);
    // Divided by 50 x 40 this time: 10 / 50, 20 / 40, 25 / 50 and 10 / 40.
    EXPECT_EQ(tag.frame.uv, (FloatRect{0.2f, 0.5f, 0.5f, 0.25f})) << "of its own page's size";
}

TEST_F(SpriteAtlasTest, ASpriteOffItsPageIsNullAndTheRestStillLoad) {
    // Right ends at 190 + 11 = 201, one pixel past the page. Ok ends at exactly 200 and 100, which
    // is allowed. Big is 60 wide on a page of 50.
    PutIndex(R"({"name": "Right", "x": 190, "y": 0, "w": 11, "h": 10},
                {"name": "Empty", "x": 0, "y": 0, "w": 0, "h": 10},
                {"name": "Ok", "x": 180, "y": 90, "w": 20, "h": 10},
                {"name": "Big", "page": 1, "x": 0, "y": 0, "w": 60, "h": 10},
                {"name": "Nowhere", "page": 2, "x": 0, "y": 0, "w": 1, "h": 1},
                {"name": "Below", "page": -1, "x": 0, "y": 0, "w": 1, "h": 1})");
    const auto atlas = resources.Load<SpriteAtlas>("UI");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->sprites[0], nullptr);
    EXPECT_EQ(atlas->sprites[1], nullptr);
    ASSERT_TRUE(atlas->sprites[2]) << "a sprite flush with the page's corner is on it";
    EXPECT_EQ(atlas->sprites[3], nullptr) << "fits the first page, not its own";
    EXPECT_EQ(atlas->sprites[4], nullptr) << "a page the index does not list";
    EXPECT_EQ(atlas->sprites[5], nullptr);
    // Names and sprites run in parallel, so a null sprite keeps its name and the indexes of those
    // after it do not shift.
    EXPECT_EQ(atlas->names[0], "Right");
}

TEST_F(SpriteAtlasTest, IndexesThatCannotDescribeThisPageAreRefused) {
    struct Case {
        const char* why;
        std::string sprites;
        std::string pages;
    };
    // A sprite that fits, so that in the cases using it the refusal has to come from the pages.
    const std::string ok = R"({"name": "a", "x": 0, "y": 0, "w": 1, "h": 1})";
    const std::string main =
        R"({"stripes": ["UI.0.png", "UI.1.png"], "width": 200, "height": 100})";
    const Case cases[] = {
        {"declared size differs from the page", ok,
         R"({"stripes": ["UI.0.png"], "width": 200, "height": 100})"},
        {"declared size differs from a later page", ok,
         main + R"(, {"stripes": ["UI.Shop.0.png"], "width": 50, "height": 41})"},
        {"a stripe outside the atlas folder", ok,
         R"({"stripes": ["UI.0.png", "../Secret.png"], "width": 200, "height": 100})"},
        {"missing stripe", ok,
         R"({"stripes": ["UI.0.png", "None.png"], "width": 200, "height": 100})"},
        {"stripes of different widths", ok,
         R"({"stripes": ["UI.0.png", "Narrow.png"], "width": 200, "height": 100})"},
        {"no stripes", ok, R"({"stripes": [], "width": 200, "height": 100})"},
        {"a stripe name that is not text", ok,
         R"({"stripes": ["UI.0.png", 1], "width": 200, "height": 100})"},
        {"a page that is not an object", ok, main + ", 7"},
        {"no pages", ok, ""},
        {"a rectangle without its height", R"({"name": "a", "x": 0, "y": 0, "w": 1})", PAGES},
        {"a name that is not text", R"({"name": 3, "x": 0, "y": 0, "w": 1, "h": 1})", PAGES},
    };
    // Would complete the page to 200 x 100, so its place outside the atlas folder is the one thing
    // wrong with it.
    content.PutPng("Secret.png", 200, 40);
    // Its height is right and its width is not, which singles out the check on widths.
    content.PutPng("Atlas/Narrow.png", 100, 40);
    for (const Case& c : cases) {
        PutIndex(c.sprites, c.pages);
        // Makes the round start without names or atlases remembered from an earlier one.
        resources.Clear();
        EXPECT_THROW(resources.Load<SpriteAtlas>("UI"), ResourceError) << c.why;
    }
}

TEST_F(SpriteAtlasTest, IndexesOfEarlierFormatsAreRefusedWithAReason) {
    // The picture these indexes name exists in the declared size, so a refusal cannot be blamed on
    // a missing file.
    content.PutPng("Atlas/UI.png", 200, 100);
    const std::pair<const char*, const char*> cases[] = {
        {R"({"format": 1, "image": "UI.png", "width": 200, "height": 100, "sprites": []})",
         "format 1 is not the format 3"},
        {R"({"format": 2, "stripes": ["UI.png"], "width": 200, "height": 100, "sprites": []})",
         "format 2 is not the format 3"},
    };
    for (const auto& [index, reason] : cases) {
        content.Put("Atlas/UI.json", index);
        resources.Clear();
        try {
            resources.Load<SpriteAtlas>("UI");
            // Records the failure without leaving the test, so the other format is still tried.
            ADD_FAILURE() << "loaded " << index;
        } catch (const ResourceError& e) {
            // The message has to give the format found as well as the one expected.
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Engine
