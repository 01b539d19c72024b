#pragma once
// Gives a label its font by resource path when it is created, so one template serves every
// language: the game can answer the request itself (onFontReq), otherwise the font is looked up
// as localized resources are. A path that finds no font leaves the label's font as it was.
//
// Our text renderer draws every label with the backend's one chain of fonts and caches whole
// strings, never glyph pages, so there is no font texture to rebuild and no notice of one: the
// label's font is the name the resource layer and dumps read.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace KPlugin::UI {

class TextFontReassign final : public Engine::Behaviour {
public:
    // The font's resource name for a path, or "" for none.
    using FontRequest = std::function<std::string(std::string_view fontPath)>;

    std::string fontPath;
    Engine::Ref<Engine::Text> text;
    static inline FontRequest onFontReq;

    void ReAssign();

    static void Register();

protected:
    void OnCreated() override { ReAssign(); }
};

}  // namespace KPlugin::UI
