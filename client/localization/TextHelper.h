#pragma once
// Fills the text label on its node from the dictionaries when the label is created, so a screen's
// fixed captions live in its template ({"type": "TextHelper", "fields": {"Key": "..."}}) rather
// than in its code. In a language the shipped fonts do not cover, the label asks for the
// platform's "Arial.ttf".
#include <string>

#include "engine/core/Behaviour.h"

namespace KPlugin::Localization {

class TextHelper final : public Engine::Behaviour {
public:
    static constexpr const char* FallbackFont = "Arial.ttf";

    std::string Key;
    // The label's text as its author wrote it, for DebugRecover.
    std::string OriginStringValue;

    // Authoring aids: clear the label's font and text; put OriginStringValue back into an empty
    // label.
    void DebugClean();
    void DebugRecover();

protected:
    void OnCreated() override;
};

}  // namespace KPlugin::Localization
