#pragma once
// A text field navigation can reach. While it has the focus, a direction key must not change
// what was typed: the text stays as it was unless the field is being edited.
#include <string>

#include "engine/ui/InputField.h"
#include "ui_framework/focus/FocusItem.h"

namespace KPlugin::Focus {

class FocusInputItem final : public FocusItem {
public:
    Engine::Ref<Engine::InputField> inputItem;
    std::string strInput;
    bool isFoucsed = false;

    void OnFocused() override;
    void OnLostFocuse() override;

    static void Register();

protected:
    void OnCreated() override;
    void Update() override;
};

// A guide's highlight: its focus callback runs even while presses are not let through.
class FocusGuideItem final : public FocusItem {
public:
    void OnFocused() override;

    static void Register();
};

}  // namespace KPlugin::Focus
