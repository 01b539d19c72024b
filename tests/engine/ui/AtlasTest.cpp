/*
 * Checks how an Atlas finds sprites by name and what it does with entries that have none. One test
 * builds the atlas from two lists, the other loads it through Resources from a sheet and a picture
 * written to a temporary content folder. The log recorder is created before the atlas in both,
 * because the errors are reported while the atlas is being made.
 */
#include "engine/ui/Atlas.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ContentFixture.h"

namespace Engine {
namespace {

std::shared_ptr<const Sprite> Named(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

TEST(AtlasTest, TheFirstSpriteOfANameWinsAndANullSpriteIsLoggedAndSkipped) {
    const auto firstA = Named("a1"), secondA = Named("a2"), b = Named("b");
    LogRecorder log;
    // The lists pair up by index, so "a" names both the first and the third sprite. The first has
    // to win.
    const Atlas atlas({firstA, nullptr, secondA, b}, {"a", "gone", "a", "b"});

    EXPECT_EQ(atlas.GetSprite("a"), firstA);
    EXPECT_EQ(atlas.GetSprite("b"), b);
    EXPECT_EQ(atlas.GetSprite("gone"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "null sprite for gone"));

    log.Clear();
    EXPECT_EQ(atlas.GetSprite("Icon_None"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "an unknown name is not worth a message";
}

TEST(AtlasTest, LoadsFromThePackedSheetWithItsBadEntriesLeftOut) {
    Testing::ContentFixture content;
    content.PutPng("Atlas/UI.0.png", 64, 32);
    content.Put("Atlas/UI.json",
                R"({"format": 3, "atlas": "UI",
        "pages": [{"stripes": ["UI.0.png"], "width": 64, "height": 32}],
        "sprites": [{"name": "Icon_Coin2", "x": 0, "y": 0, "w": 16, "h": 16},
                    {"name": "Icon_Magic", "x": 60, "y": 0, "w": 16, "h": 16}]})");
    Resources resources(content.Root());
    LogRecorder log;
    const auto atlas = resources.Load<Atlas>("UI");
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->GetSprite("Icon_Coin2"));
    EXPECT_EQ(atlas->GetSprite("Icon_Coin2")->Width(), 16);
    // The entry starts at x 60 and is 16 wide, so it would end at 76 on a page of 64.
    EXPECT_EQ(atlas->GetSprite("Icon_Magic"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "null sprite for Icon_Magic")) << "off the page";
    // The list of names keeps the entry that has no sprite.
    EXPECT_EQ(atlas->SpriteNames.size(), 2u);
    EXPECT_EQ(atlas->SpriteAtlas->pages.at(0)->size, (TextureSize{64, 32}));
}

}  // namespace
}  // namespace Engine
