#pragma once
// A screen stack for test scenes, driven from debug buttons: cover with the main board and
// arguments, overlay a dialog with arguments, cover with another board, go back one group or back
// to the main board. The templates are named by their resource paths in the scene.
#include <string>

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

    // The buttons as the overlay lays them out; each layout counts up by 10.
    DebugButtons Buttons();
    int Layouts() const { return _a; }

private:
    int _a = 10;
};

}  // namespace KUI
