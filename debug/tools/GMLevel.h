#pragma once
// The level tool: a grid of every level ("第n关") and a button that jumps to the chosen one.
#include <string>
#include <vector>

#include "debug/console/GUITool.h"
#include "engine/render/Geometry.h"

namespace Debug {

class GMLevel final : public GUITool {
public:
    GMLevel();

    std::string ToolName() const override { return "GMLevel"; }
    GUIWindow* Window() override { return &window_; }
    void WinFunc(int windowId) override;
    // The labels of levels 1 .. the level module's MaxLevel.
    void OnWinOpen() override;
    void OnWinClose() override;

    // What the unlock button does: level mainTaskIndex + 1 becomes the current one.
    void UnlockSelected() const;
    // The unlock button is offered: a level is chosen.
    bool CanUnlock() const { return mainTaskIndex < maxLevel; }
    std::string UnlockLabel() const;

    std::vector<std::string> mainTaskName;
    int maxLevel = 0;
    Engine::Point mainTaskScrollPos;
    int mainTaskIndex = 0;

private:
    GUIWindow window_;
};

}  // namespace Debug
