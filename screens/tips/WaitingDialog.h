#pragma once
// The full waiting screen over a purchase. Whoever opens it closes it by going back one screen
// when the answer arrives.
#include "ui_framework/stack/UIBehaviour.h"

namespace UI {

class WaitingDialog final : public KUI::SingleUiBehaviour<WaitingDialog> {
public:
    static constexpr const char* PrefabName = "UI/WaitingDialog";

    static void Show();
};

}  // namespace UI
