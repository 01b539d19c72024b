#pragma once
// The home screen's place on the stack. The home screen itself is still to be built; until then
// this screen says so to the player, in their language.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class MainBoard final : public KUI::SingleUiBehaviour<MainBoard> {
public:
    static constexpr const char* PrefabName = "UI/MainBoard";

    Engine::Ref<Engine::Text> message;

    // Covers the launcher's stack with the home screen.
    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
};

}  // namespace UI
