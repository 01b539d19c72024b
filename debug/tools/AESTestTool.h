#pragma once
// The cipher test in a console window: a text to encipher, and buttons that run AESTest's two
// halves. A decipher that fails (not a cipher text, not JSON) is logged and the console goes on.
#include <string>

#include "debug/console/GUITool.h"
#include "debug/testing/AESTest.h"
#include "engine/core/Ref.h"

namespace Debug {

class AESTestTool final : public GUITool {
public:
    explicit AESTestTool(AESTest& test);

    std::string ToolName() const override { return "AESTest"; }
    GUIWindow* Window() override { return &window_; }
    void WinFunc(int windowId) override;

    // What the buttons do; false when the test failed (and was logged).
    bool RunEncry();
    bool RunDecry();

private:
    Engine::Ref<AESTest> test_;
    GUIWindow window_;
};

}  // namespace Debug
