// A label's text from the dictionaries, set from its template when the label is created, and the
// platform font for languages the shipped fonts do not cover.
#include "client/localization/TextHelper.h"

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedDict.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"

namespace KPlugin::Localization {
namespace {

// The authored text appears twice on purpose: Text shows it until the key's text replaces it, and
// OriginStringValue keeps it so that DebugRecover can bring it back.
constexpr const char* CAPTION = R"({"name": "Caption", "components": [
    {"type": "Text", "fields": {"text": "as authored", "font": "Fonts/Round"}},
    {"type": "TextHelper", "fields": {"Key": "Win_Title", "OriginStringValue": "as authored"}}]})";

// Builds labels from JSON templates in a world with one loaded dictionary. Registering the
// component types comes first, since the templates refer to them by name.
class TextHelperTest : public ::testing::Test {
protected:
    TextHelperTest() {
        Engine::RegisterUiTypes();
        GameClient::RegisterClientTypes();
        // The file lies outside any language folder and is loaded before a test picks its
        // language. The later switch does not drop it from the dictionary.
        content.Write("ScriptText.json", R"({"Win_Title": "Well done"})");
        LocalizedDict::Ins().Load("ScriptText");
    }
    ~TextHelperTest() override {
        LocalizedDict::Ins().UnLoad();
        Localization::SetLanguage(previous);
    }

    // Instantiate creates the components, so the label returned already carries what TextHelper
    // did to it.
    Engine::Text* Make(std::string_view document) {
        return Engine::Instantiate(Engine::ReadTemplate(document, "UI/Caption"))
            ->GetComponent<Engine::Text>();
    }

    LanguageEnum previous = Localization::Language();
    TestSupport::ScopedDataFolder data;
    TestSupport::ScopedContentFolder content;
    Engine::World world;
};

TEST_F(TextHelperTest, TheKeysTextReplacesTheAuthoredOneAtCreation) {
    Localization::SetLanguage(LanguageEnum::en);
    Engine::Text* label = Make(CAPTION);
    EXPECT_EQ(label->GetText(), "Well done");
    EXPECT_EQ(label->Font(), "Fonts/Round");

    // Authoring aids.
    auto* helper = label->GetNode()->GetComponent<TextHelper>();
    // Cleaning blanks both text and font. Recovering then restores the authored text, not the
    // dictionary's "Well done".
    helper->DebugClean();
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(label->Font(), "");
    helper->DebugRecover();
    EXPECT_EQ(label->GetText(), "as authored");
}

TEST_F(TextHelperTest, AnEmptyKeyKeepsTheTextAndOtherLanguagesTakeThePlatformFont) {
    // An empty key skips the lookup but not the font step: the template names no font, and for
    // German the label gets Arial.ttf. In the English test above the authored font stays.
    Localization::SetLanguage(LanguageEnum::de);
    Engine::Text* label = Make(R"({"name": "Caption", "components": [
        {"type": "Text", "fields": {"text": "as authored"}},
        {"type": "TextHelper", "fields": {"Key": ""}}]})");
    EXPECT_EQ(label->GetText(), "as authored");
    EXPECT_EQ(label->Font(), "Arial.ttf");
}

}  // namespace
}  // namespace KPlugin::Localization
