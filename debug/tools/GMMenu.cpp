/*
 * Runs a bar of tool buttons, showing one tool window at a time. Start fixes the entries,
 * OnWinOpen places the bar, and WinFunc turns a changed grid selection into a call to Choose. Grid
 * buttons and tools are matched by index alone, so `btnList` and `list` must keep the same order.
 */
#include "debug/tools/GMMenu.h"

#include <imgui.h>

#include "client/Client.h"
#include "debug/console/ClientGUI.h"
#include "debug/gui/GuiControls.h"
#include "debug/tools/GMLevel.h"
#include "debug/tools/ToolTexts.h"

namespace Debug {
namespace {

constexpr float BAR_HEIGHT = 100;

}  // namespace

// The size is 0 by 0 here because OnWinOpen sets the real rectangle from the console's visible
// area.
GMMenu::GMMenu() : window_(std::string(ToolTexts::MENU_TITLE), 0, 0, false) {}

void GMMenu::AddWindow(std::string name, std::unique_ptr<GUITool> tool) {
    list.emplace_back(std::move(name), std::move(tool));
}

// The level tool comes first, before any tool added when the menu was made.
void GMMenu::Start() {
    // Inserting at the front shifts the tools already added, so the button names are collected
    // only afterwards; otherwise button 0 would not belong to the level tool.
    list.emplace(list.begin(), std::string(ToolTexts::LEVEL_TOOL), std::make_unique<GMLevel>());
    btnList.clear();
    for (const auto& [name, tool] : list) btnList.push_back(name);
}

void GMMenu::OnDisabled() {
    if (ClientGUI* console = ClientGUI::Ins()) console->CloseWindow(*this);
}

// Along the bottom of what is visible, whatever the fit mode moved the visible area's top to.
void GMMenu::OnWinOpen() {
    const ClientGUI* console = ClientGUI::Ins();
    if (console == nullptr) return;
    const Engine::Point origin = console->OriginPos();
    const Engine::Point visible = console->VisibleSize();
    // With the origin at 0,0 and a visible area of 1280 by 720, the bar starts at y 620 and is
    // 1280 wide and 100 high.
    window_.WinRect = {origin.x, origin.y + visible.y - BAR_HEIGHT, visible.x, BAR_HEIGHT};
}

void GMMenu::OnWinClose() {
    if (ClientGUI* console = ClientGUI::Ins()) console->ShowGUI = false;
}

GUITool* GMMenu::Tool(int index) const {
    // Covers the initial selection of -1 as well, so Choose can ask for the previous tool before
    // anything was chosen.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].second.get();
}

bool GMMenu::Choose(int index) {
    ClientGUI* console = ClientGUI::Ins();
    // Choosing the current entry again leaves its window as it is.
    if (console == nullptr || index == selected) return false;
    if (GUITool* previous = Tool(selected)) console->CloseWindow(*previous);
    GUITool* chosen = Tool(index);
    if (chosen == nullptr || !console->ShowWindow(*chosen, false)) return false;
    // Recorded only once the window is shown, so a refused tool does not become the selection.
    selected = index;
    if (GUIWindow* shown = console->GetWindow(*chosen)) {
        const Engine::Point centre = console->CenterPos();
        // Raised by half the bar's height to sit in the middle of the space above it: with a
        // centre at y 360 and a bar of 100, the window is centred at 310.
        shown->CentreOn({centre.x, centre.y - window_.WinRect.height / 2});
    }
    return true;
}

void GMMenu::WinFunc(int) {
    if (GameClient::Client::IsInited()) {
        const ClientGUI* console = ClientGUI::Ins();
        const float width = console != nullptr ? console->VisibleSize().x - 20 : 0;
        const int chosen = SelectionGrid(selected, btnList, 5, width);
        // The grid is drawn every pass, but tools are switched only when its answer differs from
        // the selection.
        if (chosen != selected) Choose(chosen);
    } else {
        // The end is passed explicitly, as a string_view does not promise a terminating null.
        ImGui::TextUnformatted(
            ToolTexts::CLIENT_NOT_READY.data(),
            ToolTexts::CLIENT_NOT_READY.data() + ToolTexts::CLIENT_NOT_READY.size());
    }
    if (BottomButton(std::string(ToolTexts::CLOSE).c_str())) {
        if (ClientGUI* console = ClientGUI::Ins()) console->CloseWindow(*this);
    }
}

}  // namespace Debug
