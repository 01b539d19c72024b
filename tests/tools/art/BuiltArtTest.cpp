// The art the build packaged: every sprite the game names is in the "UI" atlas, laid out soundly,
// and every wallpaper is a portrait texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/render/PackedPicture.h"
#include "engine/sdl/PngFile.h"
#include "foundation/files/FileRead.h"
#include "tools/art/AtlasIndex.h"

namespace ArtTools {
namespace {

// The tests read the build's output, not the source pictures, so the content has to be built
// before they run.
const std::filesystem::path CONTENT = std::filesystem::path(BALLSORT_BINARY_DIR) / "content";

// The names the code and the tables use, spelt as they are.
std::vector<std::string> RequiredSprites() {
    std::vector<std::string> names;
    // Each style has eight balls, a ball and a bottle to try, and its own bottle: 11 names, 88 for
    // the eight styles.
    for (int n = 1; n <= 8; ++n) {
        const std::string style = "Style" + std::to_string(n);
        for (int colour = 1; colour <= 8; ++colour)
            names.push_back(style + "_Ball" + std::to_string(colour));
        names.push_back(style + "_Try_Ball");
        names.push_back(style + "_buret");
        names.push_back(style + "_Try_buret");
    }
    // Wallpapers run to 10 where the ball and bottle styles stop at 8, hence a loop of their own.
    for (int n = 1; n <= 10; ++n) {
        names.push_back("Style" + std::to_string(n) + "_WallPaper_shop");
        names.push_back("WallPaper_Try_" + std::to_string(n));
    }
    // These numbered coins are sprites apart from "Icon_Coin" and "Icon_Coin2" in the list below.
    for (int n = 1; n <= 5; ++n) names.push_back("Icon_Coin_" + std::to_string(n));
    for (const char* name :
         {"Icon_Coin2", "Icon_Revoke", "Icon_Trans", "Icon_Magic", "Icon_BtnGray", "Frame_btn",
          "Frame_btn1", "Frame_btn7", "Icon_wechat", "Icon_paypal", "bg_shop_btn", "bg_time_buy",
          // the common pieces of every screen
          "Panel", "Dialog_BG", "Title_Ribbon", "Btn_Primary", "Btn_Secondary", "Btn_Close",
          "Backdrop", "Icon_Coin", "Icon_Star_On", "Icon_Star_Off", "Icon_Lock", "Icon_AddBottle",
          "RedDot", "Toast_BG", "Spinner", "Hand_Pointer", "Btn_Play", "Icon_Settings",
          "Icon_Music_On", "Icon_Music_Off", "Icon_Sound_On", "Icon_Sound_Off", "Icon_Vibrate_On",
          "Icon_Vibrate_Off", "Progress_Back", "Progress_Fill", "Icon_Check"}) {
        names.push_back(name);
    }
    return names;
}

// Loads the index and decodes all its pages once for the whole suite. The tests share the result
// and only read it, so they can run in any order.
class BuiltUiAtlas : public testing::Test {
protected:
    static void SetUpTestSuite() {
        index_ = ReadAtlasIndex(KPlugin::Files::ReadFileText(CONTENT / "Atlas" / "UI.json"));
        // Pages are decoded in index order, so a sprite's page number picks the matching entry in
        // both index_.pages and pages_.
        for (const AtlasPage& page : index_.pages) {
            std::vector<std::filesystem::path> stripes;
            for (const std::string& stripe : page.stripes)
                stripes.push_back(CONTENT / "Atlas" / stripe);
            pages_.push_back(Engine::LoadPngStripes(stripes));
        }
        // A repeated name overwrites the earlier sprite here without complaint.
        // HoldsEverySpriteTheGameNames finds that by comparing the sizes of the map and the list.
        for (const AtlasSprite& s : index_.sprites) byName_[s.name] = s;
    }
    // A negative page turns into a huge index in the cast, so at() throws for it just as for one
    // past the end.
    static const Engine::Image& PageOf(const AtlasSprite& s) {
        return pages_.at(static_cast<std::size_t>(s.page));
    }

    // Static because SetUpTestSuite is static and runs once, while GoogleTest makes a new fixture
    // object for each test.
    static AtlasIndex index_;
    static std::vector<Engine::Image> pages_;
    static std::map<std::string, AtlasSprite> byName_;
};

AtlasIndex BuiltUiAtlas::index_;
std::vector<Engine::Image> BuiltUiAtlas::pages_;
std::map<std::string, AtlasSprite> BuiltUiAtlas::byName_;

TEST_F(BuiltUiAtlas, HoldsEverySpriteTheGameNames) {
    EXPECT_EQ(index_.atlas, "UI");
    // Must stop here when there are no pages, since the next line reads the first one.
    ASSERT_FALSE(index_.pages.empty());
    EXPECT_EQ(index_.pages[0].stripes, std::vector<std::string>{"UI.pix"});
    EXPECT_GT(Engine::PackedPicture(CONTENT / "Atlas" / "UI.pix").Bands(), 1)
        << "one band decodes on one thread";
    for (const std::string& name : RequiredSprites())
        EXPECT_TRUE(byName_.count(name)) << "missing sprite " << name;
    // The map keeps one entry for each name: three listed sprites, two of them with the same name,
    // would leave it with two.
    EXPECT_EQ(byName_.size(), index_.sprites.size()) << "a name is listed twice";
}

TEST_F(BuiltUiAtlas, SpritesLieInsideTheirPageApartFromEachOther) {
    // The decoded pictures must have the size the index states, because the bounds below are
    // checked against the index alone.
    for (std::size_t p = 0; p < index_.pages.size(); ++p) {
        EXPECT_EQ(pages_[p].Width(), index_.pages[p].width);
        EXPECT_EQ(pages_[p].Height(), index_.pages[p].height);
    }
    // Sorts a copy by left edge so that the inner loop can stop early: once one sprite starts at
    // or beyond the right edge of a, so do all after it. With a at x 10 and 20 wide, only sprites
    // starting before 30 are compared.
    std::vector<AtlasSprite> byX = index_.sprites;
    std::sort(byX.begin(), byX.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    for (std::size_t i = 0; i < byX.size(); ++i) {
        const AtlasSprite& a = byX[i];
        const AtlasPage& page = index_.pages.at(static_cast<std::size_t>(a.page));
        // A sprite may touch the page's edge: x 60 with width 4 just fits a page 64 wide.
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= page.width && a.y + a.h <= page.height)
            << a.name;
        for (std::size_t j = i + 1; j < byX.size() && byX[j].x < a.x + a.w; ++j) {
            const AtlasSprite& b = byX[j];
            // The loop's condition has already shown that the two overlap in x, so only the page
            // and the y ranges are left to test. Touching is allowed: with a at y 0 and 10 high, b
            // at y 10 does not overlap.
            const bool overlap = a.page == b.page && b.y < a.y + a.h && a.y < b.y + b.h;
            EXPECT_FALSE(overlap) << a.name << " overlaps " << b.name;
        }
    }
}

TEST_F(BuiltUiAtlas, BordersFitInsideTheirSprites) {
    for (const AtlasSprite& s : index_.sprites) {
        const SpriteBorder& b = s.border;
        EXPECT_TRUE(b.left >= 0 && b.right >= 0 && b.top >= 0 && b.bottom >= 0) << s.name;
        // The two sides may add up to the whole width, which leaves no middle to stretch but is
        // still a valid slicing.
        EXPECT_LE(b.left + b.right, s.w) << s.name;
        EXPECT_LE(b.top + b.bottom, s.h) << s.name;
    }
    // The pieces screens stretch are sliced; a lost sidecar would make them blur at the corners.
    for (const char* sliced :
         {"Panel", "Dialog_BG", "Title_Ribbon", "Btn_Primary", "Btn_Secondary", "Icon_BtnGray",
          "Frame_btn", "bg_shop_btn", "Toast_BG", "Progress_Back", "Progress_Fill"}) {
        // at() throws for a missing name and so fails the test, where operator[] would add an
        // empty sprite to the map that the other tests share.
        const SpriteBorder& b = byName_.at(sliced).border;
        EXPECT_GT(b.left + b.right + b.top + b.bottom, 0) << sliced << " has no nine-slice borders";
    }
}

TEST_F(BuiltUiAtlas, EverySpriteShowsSomething) {
    for (const AtlasSprite& s : index_.sprites) {
        int visible = 0;
        for (int y = s.y; y < s.y + s.h; ++y) {
            // Adds 1 for each pixel with any alpha at all, however faint.
            for (int x = s.x; x < s.x + s.w; ++x) visible += PageOf(s).At(x, y).a > 0;
        }
        // More than a tenth of the rectangle must show: a sprite of 30 by 50 has 1500 pixels and
        // needs at least 151 visible.
        EXPECT_GT(visible, s.w * s.h / 10) << s.name << " is nearly empty";
    }
}

TEST_F(BuiltUiAtlas, SkinsOfOneKindShareTheirSize) {
    // The board places balls and bottles by fixed anchors, so every skin must match the default.
    const AtlasSprite& ball = byName_.at("Style1_Ball1");
    const AtlasSprite& bottle = byName_.at("Style1_buret");
    for (int n = 1; n <= 8; ++n) {
        for (int colour = 1; colour <= 8; ++colour) {
            const AtlasSprite& s =
                byName_.at("Style" + std::to_string(n) + "_Ball" + std::to_string(colour));
            EXPECT_EQ(s.w, ball.w) << s.name;
            EXPECT_EQ(s.h, ball.h) << s.name;
        }
        const AtlasSprite& b = byName_.at("Style" + std::to_string(n) + "_buret");
        EXPECT_EQ(b.w, bottle.w) << b.name;
        EXPECT_EQ(b.h, bottle.h) << b.name;
    }
}

// A page is decoded when a sprite on it is first drawn: a level decodes its skins' pages and the
// main page, not every skin, and the big pictures of screens a session may never open stay off the
// main page.
TEST_F(BuiltUiAtlas, EachSkinHasAPageOfItsOwn) {
    // The pages claimed so far. insert() returns false in second when a page is already there,
    // which is how sharing is noticed.
    std::set<int> skinPages;
    for (int n = 1; n <= 8; ++n) {
        const std::string style = "Style" + std::to_string(n);
        const int balls = byName_.at(style + "_Ball1").page;
        const int bottle = byName_.at(style + "_buret").page;
        // Starts at 2 because the first ball's page is the one the others are compared with.
        for (int colour = 2; colour <= 8; ++colour)
            EXPECT_EQ(byName_.at(style + "_Ball" + std::to_string(colour)).page, balls) << style;
        EXPECT_EQ(byName_.at(style + "_Try_Ball").page, balls) << style;
        EXPECT_EQ(byName_.at(style + "_Try_buret").page, bottle) << style;
        // Balls and bottle are inserted one after the other into the same set, so a style's bottle
        // may not lie on the page of its own balls either. The eight styles claim 16 pages.
        EXPECT_TRUE(skinPages.insert(balls).second) << style << "'s balls share a page";
        EXPECT_TRUE(skinPages.insert(bottle).second) << style << "'s bottle shares a page";
    }
    // The set still holds the skins' pages, so a wallpaper may share neither with them nor with
    // another wallpaper. Only its shop and try pictures go together, which brings the claimed
    // pages to 26.
    for (int n = 1; n <= 10; ++n) {
        const std::string id = std::to_string(n);
        const int page = byName_.at("Style" + id + "_WallPaper_shop").page;
        EXPECT_EQ(byName_.at("WallPaper_Try_" + id).page, page);
        EXPECT_TRUE(skinPages.insert(page).second) << "wallpaper " << id << " shares a page";
    }
    // Asked after both loops, so it covers the wallpapers as well as the balls and bottles.
    EXPECT_FALSE(skinPages.count(0)) << "a skin on the main page";
    // These two names are not in RequiredSprites(), so at() is also the check that they exist.
    EXPECT_NE(byName_.at("Wheel_Disc").page, 0);
    EXPECT_NE(byName_.at("Card_Back").page, 0);
}

// Packed at the canvas size they are drawn at, pixel for pixel as their PNGs.
TEST(BuiltWallpapers, AreFullPortraitTextures) {
    for (int n = 1; n <= 10; ++n) {
        // The path has no extension: ".pix" and ".png" are added below to compare the two forms of
        // one picture.
        const auto file =
            CONTENT / "Style_WallPaper" / ("Style" + std::to_string(n) + "_WallPaper");
        const Engine::Image wallpaper = Engine::LoadPng(file.string() + ".pix");
        EXPECT_EQ(wallpaper.Width(), 540) << file;
        EXPECT_EQ(wallpaper.Height(), 960) << file;
        // Two opposite corners are sampled here. The packed file's own Opaque() is checked
        // separately at the end of the loop.
        EXPECT_EQ(wallpaper.At(0, 0).a, 255) << file << " must cover the screen";
        EXPECT_EQ(wallpaper.At(539, 959).a, 255) << file << " must cover the screen";
        const Engine::Image png = Engine::LoadPng(file.string() + ".png");
        // Runs over Pitch() * Height() elements, every row of the PNG, so a difference anywhere in
        // the picture counts.
        EXPECT_TRUE(
            std::equal(png.Data(), png.Data() + png.Pitch() * png.Height(), wallpaper.Data()))
            << file << " differs from its PNG";
        EXPECT_TRUE(Engine::PackedPicture(file.string() + ".pix").Opaque()) << file;
    }
}

}  // namespace
}  // namespace ArtTools
