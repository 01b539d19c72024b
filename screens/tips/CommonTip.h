#pragma once
// The toast: one line of already localized text that fades in, holds and fades away. It runs on
// unscaled time so a toast shown over a paused game (time scale 0) still comes and goes. It sits
// at its template's place unless that covers the control the player just pressed (the toast is
// most often the answer to a press); then it moves just above that control, or below it when
// there is no room above.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/engine/Singleton.h"

namespace UI {

class CommonTip final : public Singleton<CommonTip> {
public:
    static constexpr const char* PrefabName = "UI/CommonTip";
    static constexpr float FADE_IN = 0.2f;
    static constexpr float HOLD = 1.2f;
    static constexpr float FADE_OUT = 0.6f;

    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    Engine::Ref<Engine::Text> Content;

    // Spawns the toast on the tip stack the first time; a second toast replaces the first and
    // restarts the timing from its own start.
    static void Show(const std::string& text);
    // The same for the current language's text of `key`.
    static void ShowKey(std::string_view key);

private:
    void Play(const std::string& text);
    void KeepClearOf(const Engine::Node* pressed);

    Engine::Sequence se;
    std::optional<Engine::Vector2> restPosition;
};

}  // namespace UI
