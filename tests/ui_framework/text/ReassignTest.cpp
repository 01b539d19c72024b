// Fonts and sprites given by resource path when a label or image is created, in the player's
// language first.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/localization/Localization.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/engine/resources/ContentFixture.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "ui_framework/text/ImageSpriteReassign.h"
#include "ui_framework/text/TextFontReassign.h"

namespace {

using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;
using KPlugin::UI::ImageSpriteReassign;
using KPlugin::UI::TextFontReassign;

class Reassign : public ::testing::Test {
protected:
    Reassign() {
        // The shared resources outlive a test, so anything loaded from an earlier content folder
        // must go before this test's files are read.
        Engine::Resources::Shared().Clear();
        // The language is global state: it is kept here and put back in the destructor, so other
        // tests run in the one they had.
        previous_ = Localization::Language();
        Localization::SetLanguage(LanguageEnum::zh);
        // Every picture has its own width, so the width alone tells which file was loaded: 40 for
        // the zh title, 10 for the plain one, 12 for the one without a zh version.
        content.Write("zh/Icon/Title.png", Engine::Testing::PngBytes(40, 20));
        content.Write("Icon/Title.png", Engine::Testing::PngBytes(10, 10));
        content.Write("Icon/Plain.png", Engine::Testing::PngBytes(12, 12));
        content.Write("Atlas/Shop.0.png", Engine::Testing::PngBytes(64, 32));
        // The sprite is 30 wide inside a page of 64, so a width of 30 shows that the entry was cut
        // out and not the whole page used.
        content.Write("Atlas/Shop.json",
                      R"({"format": 3, "atlas": "Shop",
            "pages": [{"stripes": ["Shop.0.png"], "width": 64, "height": 32}],
            "sprites": [{"name": "Tag_Sale", "x": 0, "y": 0, "w": 30, "h": 16}]})");
        // The content is no real font. These tests compare only the font path a label ends up
        // with.
        content.Write("Fonts/Title.ttf", "font");
        content.Write("zh/Fonts/Title.ttf", "font");
        content.Write("Fonts/Body.ttf", "font");
    }
    ~Reassign() override {
        // The request hook is static and would otherwise answer for the labels of later tests.
        TextFontReassign::onFontReq = nullptr;
        Localization::SetLanguage(previous_);
        Engine::Resources::Shared().Clear();
    }

    // Created with its fields set, as a template makes it.
    template <typename Setup>
    Engine::Node* Make(Setup setup) {
        Engine::Node* holder = Engine::Node::Create("Holder");
        // Under an inactive holder the new components are not yet active, so setup can fill their
        // fields first. Switching the holder on then lets them act on complete values.
        holder->SetActive(false);
        Engine::Node* node = Engine::Node::Create("Item", holder);
        node->AddComponent<Engine::RectTransform>();
        setup(*node);
        holder->SetActive(true);
        return node;
    }

    Engine::Node* Picture(std::string atlas, std::string sprite, bool autoResize) {
        // Capturing by reference is enough, because Make calls the lambda before it returns.
        return Make([&](Engine::Node& node) {
            node.AddComponent<Engine::UiImage>();
            auto* loader = node.AddComponent<ImageSpriteReassign>();
            loader->atlasPath = atlas;
            loader->spriteName = sprite;
            loader->autoResize = autoResize;
        });
    }

    Engine::Text* Label(std::string fontPath) {
        Engine::Node* node = Make([&](Engine::Node& item) {
            // The label starts with a known font, so a test can tell "left as it was" from
            // "replaced".
            item.AddComponent<Engine::Text>()->SetFont("Fonts/Default");
            item.AddComponent<TextFontReassign>()->fontPath = fontPath;
        });
        return node->GetComponent<Engine::Text>();
    }

    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    // Declared after the folders, so the world is destroyed before they are.
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();

private:
    LanguageEnum previous_ = LanguageEnum::unkonwn;
};

// With an empty atlas path the sprite name is itself a resource path. Icon/Title exists in both
// places and gives 40, not 10. Icon/Plain has no zh version and falls back to the plain file.
TEST_F(Reassign, PictureOfTheLanguageWinsOverThePlainOne) {
    Engine::Node* node = Picture("", "Icon/Title", true);
    const auto* image = node->GetComponent<Engine::UiImage>();
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Width(), 40);
    EXPECT_EQ(node->GetRectTransform()->SizeDelta().x, 40) << "auto resize takes the sprite's size";

    const auto* plain = Picture("", "Icon/Plain", false)->GetComponent<Engine::UiImage>();
    ASSERT_NE(plain->GetSprite(), nullptr);
    EXPECT_EQ(plain->GetSprite()->Width(), 12);
}

TEST_F(Reassign, AtlasEntriesAndWhatIsMissing) {
    // The atlas is given by its bare name, "Shop", and found as Atlas/Shop.json.
    const auto* tag = Picture("Shop", "Tag_Sale", false)->GetComponent<Engine::UiImage>();
    ASSERT_NE(tag->GetSprite(), nullptr);
    EXPECT_EQ(tag->GetSprite()->Width(), 30);

    // Three ways to miss: a sprite the atlas lacks, an unknown atlas, and an unknown path. Each
    // leaves the image without a sprite, and the last also shows that auto resize copes with
    // having no size to take.
    EXPECT_EQ(Picture("Shop", "Tag_None", false)->GetComponent<Engine::UiImage>()->GetSprite(),
              nullptr);
    EXPECT_EQ(
        Picture("NoSuchAtlas", "Tag_Sale", false)->GetComponent<Engine::UiImage>()->GetSprite(),
        nullptr);
    EXPECT_EQ(Picture("", "Icon/None", true)->GetComponent<Engine::UiImage>()->GetSprite(),
              nullptr);
}

TEST_F(Reassign, FontsByLanguageByRequestOrLeftAsTheyWere) {
    // The font name set on the label carries the language folder when a file exists there. Body
    // exists only without it, and Missing in neither place, so that label keeps its first font.
    EXPECT_EQ(Label("Fonts/Title")->Font(), "zh/Fonts/Title");
    EXPECT_EQ(Label("Fonts/Body")->Font(), "Fonts/Body");
    EXPECT_EQ(Label("Fonts/Missing")->Font(), "Fonts/Default");

    // The hook gets the path as written in the field, and its answer is used as it is: no file
    // called Game/Fonts/Body exists in the content folder.
    TextFontReassign::onFontReq = [](std::string_view path) { return "Game/" + std::string(path); };
    EXPECT_EQ(Label("Fonts/Body")->Font(), "Game/Fonts/Body") << "the game's answer wins";
}

}  // namespace
