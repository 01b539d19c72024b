/*
 * Sets a label's caption and font once, when the label is created. The language and the
 * dictionaries have to be loaded by then, and a later language change does not refill the label.
 */
#include "client/localization/TextHelper.h"

#include "client/localization/Localization.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/ui/Text.h"

namespace KPlugin::Localization {
namespace {

bool FontsCover(LanguageEnum language) {
    return language == LanguageEnum::zh || language == LanguageEnum::zht ||
           language == LanguageEnum::en;
}

}  // namespace

void TextHelper::OnCreated() {
    auto* text = GetNode()->GetComponent<Engine::Text>();
    if (!text) return;
    // An empty Key leaves the label's authored text alone, but the font check below still applies;
    // unkonwn also gets the fallback font.
    if (!Key.empty()) text->SetText(LocalizedUtil::ToLocalized(Key));
    if (!FontsCover(Localization::Language())) text->SetFont(FallbackFont);
}

void TextHelper::DebugClean() {
    if (auto* text = GetNode()->GetComponent<Engine::Text>()) {
        text->SetFont({});
        text->SetText({});
    }
}

void TextHelper::DebugRecover() {
    auto* text = GetNode()->GetComponent<Engine::Text>();
    // Text that is already there is kept.
    if (text && text->GetText().empty()) text->SetText(OriginStringValue);
}

}  // namespace KPlugin::Localization
