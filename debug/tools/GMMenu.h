#pragma once
// The debug tools' menu: a bar along the bottom of the console's visible area with a button per
// tool; choosing one closes the tool shown before and shows the chosen one above the bar.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debug/console/GUITool.h"
#include "engine/core/Behaviour.h"

namespace Debug {

class GMMenu final : public Engine::Behaviour, public GUITool {
public:
    GMMenu();

    void AddWindow(std::string name, std::unique_ptr<GUITool> tool);

    std::string ToolName() const override { return "GMMenu"; }
    GUIWindow* Window() override { return &window_; }
    void WinFunc(int windowId) override;
    void OnWinOpen() override;
    void OnWinClose() override;

    // What choosing the entry at `index` does; true when its tool's window is shown.
    bool Choose(int index);
    GUITool* Tool(int index) const;

    std::vector<std::pair<std::string, std::unique_ptr<GUITool>>> list;
    std::vector<std::string> btnList;
    int selected = -1;

protected:
    void Start() override;
    void OnDisabled() override;

private:
    GUIWindow window_;
};

}  // namespace Debug
