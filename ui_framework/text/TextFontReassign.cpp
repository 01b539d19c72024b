#include "ui_framework/text/TextFontReassign.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/MediaAssets.h"
#include "ui_framework/text/LocalizedResource.h"

namespace KPlugin::UI {

void TextFontReassign::ReAssign() {
    if (!text) text = GetComponent<Engine::Text>();
    if (!text) return;
    const std::string font =
        onFontReq ? onFontReq(fontPath) : FindLocalized<Engine::FontAsset>(fontPath);
    if (!font.empty()) text->SetFont(font);
}

void TextFontReassign::Register() {
    Engine::TypeRegistry::Register<TextFontReassign>("TextFontReassign")
        .Field("fontPath", &TextFontReassign::fontPath)
        .Field("text", &TextFontReassign::text);
}

}  // namespace KPlugin::UI
