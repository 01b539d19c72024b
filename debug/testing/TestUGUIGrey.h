#pragma once
// A test-scene behaviour for the grey look: on a UI element, it puts a "Toggle" button in the
// debug console that turns the element's graphic grey and back.
#include <string>

#include "debug/console/GUITool.h"
#include "engine/core/Behaviour.h"

namespace Debug {

class TestUGUIGrey final : public Engine::Behaviour, public GUITool {
public:
    TestUGUIGrey();

    // Grey when it is not, normal when it is.
    void Toggle();

    std::string ToolName() const override { return "TestUGUIGrey"; }
    GUIWindow* Window() override { return &window_; }
    void WinFunc(int windowId) override;

protected:
    // The button shows while the behaviour is enabled and a console exists.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    GUIWindow window_;
};

}  // namespace Debug
