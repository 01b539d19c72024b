/*
 * Checks the key scanner on small inline sources and templates, then runs it on the whole
 * repository and compares the result with the dictionaries. The table tests compare whole key
 * lists, so an extra key fails as well as a missing one. The last test joins the dictionaries of
 * each language folder into one set and looks every used key up in each set.
 */
#include "tests/content/LocalizationKeyScanner.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/content/ContentFiles.h"

namespace ContentCheck {
namespace {

using namespace KPlugin::Data::Json;
using Keys = std::vector<std::string>;

// The last three sources must yield nothing; in IsLocalized("x") no word boundary precedes
// Localized, and MyT lacks the LocalizedUtil:: prefix.
TEST(KeysInSource, FindsLiteralLookupsAndConstantsOnly) {
    const struct {
        std::string_view source;
        Keys expected;
    } cases[] = {
        {R"(tip = LocalizedUtil::ToLocalized("UI_COIN_NOT_ENOUGH");)", {"UI_COIN_NOT_ENOUGH"}},
        {R"(LocalizedUtil::T( "GamePauseDialog_LevelInfo", {level});)",
         {"GamePauseDialog_LevelInfo"}},
        {R"(LocalizedDict::Ins().Localized("Push_Text"))", {"Push_Text"}},
        {R"(CommonTip::Show(LocalizedUtil::T(LString::ShopDiaLog_Tips));)", {"ShopDiaLog_Tips"}},
        {R"(dict.Load(LString::Load_ScriptText);)", {}},
        {R"(Log::Error("ToLocalized"); Show("UI_COIN_NOT_ENOUGH"); MyT("x");)", {}},
        {R"(ToLocalized(key); IsLocalized("x");)", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeysInSource(c.source), c.expected) << c.source;
    }
}

// Key "B" sits one object below the tag, so the second case needs the nested search.
TEST(KeysInTemplate, TakesTheKeyOfEveryTextHelperWhereverTheTemplateKeepsIt) {
    const struct {
        std::string_view document;
        Keys expected;
    } cases[] = {
        {R"({"type": "TextHelper", "Key": "A"})", {"A"}},
        {R"({"name": "Title", "components": [{"type": "Text", "text": "x"},
             {"type": "TextHelper", "fields": {"Key": "B", "OriginStringValue": "b"}}]})",
         {"B"}},
        {R"({"children": [{"components": {"TextHelper": {"Key": "C"}}}]})", {"C"}},
        {R"({"type": "TextHelper", "Key": ""})", {}},
        {R"({"type": "InputField", "Key": "NotAText"})", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeysInTemplate(*JToken::Parse(c.document)), c.expected) << c.document;
    }
}

TEST(LocalizationKeys, EveryKeyTheGameUsesHasATextInEveryLanguage) {
    std::map<std::string, std::set<std::string, std::less<>>> keysByFolder;
    for (const auto folder : LANGUAGE_FOLDERS) {
        for (const auto dictionary : DICTIONARIES) {
            for (const auto& [key, text] : ReadDictionary(folder, dictionary)) {
                // A key counts as present when any one of the folder's dictionaries has it.
                keysByFolder[std::string(folder)].insert(key);
            }
        }
    }
    for (const auto& use : ScanRepository(SourceRoot())) {
        for (const auto& [folder, keys] : keysByFolder) {
            // EXPECT rather than ASSERT, so one run reports each missing key and language.
            EXPECT_TRUE(keys.contains(use.key))
                << use.file.string() << " uses " << use.key << ", missing in " << folder;
        }
    }
}

}  // namespace
}  // namespace ContentCheck
