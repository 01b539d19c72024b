#pragma once
// A screen stack for test scenes, driven from debug buttons: cover with the main board and
// arguments, overlay a dialog with arguments, cover with another board, go back one group or back
// to the main board. The templates are named by their resource paths in the scene.
#include <array>
#include <string>
#include <string_view>

#include "ui_framework/stack/UIStack.h"
#include "ui_framework/testbeds/DebugButtons.h"

namespace KUI {

class UIStackTest final : public UIStack {
public:
    std::string TopPanel;
    std::string MainBoard;
    std::string Black;
    std::string Dialog;
    std::string OtherBoard;
    UIGroupRef MainBoardGroup;

    // The buttons' captions, in the order they are laid out: main board, dialog with arguments,
    // other board, back one group, back to the main board.
    static constexpr std::array<std::string_view, 5> BUTTON_LABELS = {
        "主界面", "叠加对话框并传参", "覆盖新界面", "回到上一层界面", "回到主界面"};

    // The buttons as the overlay lays them out; each layout counts up by 10.
    DebugButtons Buttons();
    // The test dialog over its backdrop, shown with a score, a player's name and an object.
    void OverlayDialog(int score, const std::string& playerName, Engine::Node* go);
    int Layouts() const { return _a; }

private:
    int _a = 10;
};

}  // namespace KUI
