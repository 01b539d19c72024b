#pragma once
// The full waiting screen over a purchase. Whoever opens it closes it by going back one screen
// when the answer arrives.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class WaitingDialog final : public KUI::SingleUiBehaviour<WaitingDialog> {
public:
    static constexpr const char* PrefabName = "UI/WaitingDialog";

    Engine::Ref<Engine::Text> message;

    static void Show();

    void OnUIShow(const KUI::UIArgs& args) override;
};

}  // namespace UI
