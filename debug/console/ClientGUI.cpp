/*
 * Keeps the open windows in two indexes, by tool and by id, which ShowWindow and CloseWindow
 * change together, and caches the fit of the design onto the screen. ShowGUI can also be written
 * from outside, so Update brings it and the window list back into agreement. Only the instance
 * holding inCharge_ does this work.
 */
#include "debug/console/ClientGUI.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Debug {

void ClientGUI::OnCreated() {
    if (instance_.Get() != nullptr) {
        Engine::Log::Error("ClientDebugGUI has been created mutiple times!");
        // inCharge_ stays false here, so this instance neither updates nor draws, and its
        // destruction leaves the first one registered.
        return;
    }
    inCharge_ = true;
    instance_.Become(this);
    AdjustScreen(screen_.x, screen_.y);
}

void ClientGUI::OnDestroyed() {
    if (inCharge_) instance_.Leave(*this);
}

void ClientGUI::Update() {
    if (!inCharge_) return;
    if (ShowGUI && modDic.empty()) ShowGUI = false;
    // Hiding the overlay directly still closes its windows properly, so their close hooks run.
    if (!ShowGUI && !modDic.empty()) CloseAllWindow();
}

void ClientGUI::AdjustScreen(float width, float height) {
    screen_ = {width, height};
    if (width == originX && height == originY) return;
    fit_ = FitDesign(ScreenMode, DesignResolution, width, height);
    originX = width;
    originY = height;
}

void ClientGUI::ChangeDesignResolution(Engine::Point size) {
    DesignResolution = size;
    // Zeroing the remembered size defeats the unchanged-size shortcut in AdjustScreen.
    originX = originY = 0;
    AdjustScreen(screen_.x, screen_.y);
}

bool ClientGUI::ShowWindow(GUITool& tool, bool isModel) {
    ShowGUI = true;
    if (GUIWindow* open = GetWindow(tool)) {
        // A new id for an open window: the old one no longer finds it.
        idDic.erase(open->WinID);
        open->WinID = nowWinID++;
        idDic[open->WinID] = open;
        return true;
    }
    GUIWindow* window = tool.Window();
    if (window == nullptr) {
        Engine::Log::Error("Object [" + tool.ToolName() + "] has no Window!");
        return false;
    }
    // The actions capture the tool by reference, so it must outlive its use by the console.
    window->WinFunc = [&tool](int id) { tool.WinFunc(id); };
    window->OnWinOpen = [&tool] { tool.OnWinOpen(); };
    window->OnWinClose = [&tool] { tool.OnWinClose(); };
    window->WinID = nowWinID++;
    window->IsModel = isModel;
    window->CentreOn(CenterPos());
    // The hook runs before the window is listed, so IsWindowOpen is still false inside it.
    window->OnWinOpen();
    modDic.emplace_back(&tool, window);
    idDic[window->WinID] = window;
    return true;
}

void ClientGUI::CloseWindow(GUITool& tool) {
    const auto open = std::ranges::find(modDic, &tool, &std::pair<GUITool*, GUIWindow*>::first);
    if (open != modDic.end()) {
        GUIWindow* window = open->second;
        // The window leaves the books before its close hook runs, so a hook that closes the same
        // tool again finds nothing to close.
        modDic.erase(open);
        const int id = window->WinID;
        idDic.erase(id);
        drawnRects_.erase(window);
        // DrawWindow reads a negative id as closed by its own content.
        window->WinID = -1;
        if (id >= 0 && window->OnWinClose) window->OnWinClose();
    }
    // Checked after the hook, so a window opened by the hook keeps the overlay up.
    if (modDic.empty()) ShowGUI = false;
}

void ClientGUI::CloseAllWindow() {
    // A copy, because CloseWindow erases from modDic.
    const auto providers = modDic;
    for (const auto& [tool, window] : providers) CloseWindow(*tool);
}

GUIWindow* ClientGUI::GetWindow(const GUITool& tool) const {
    const auto open = std::ranges::find(modDic, &tool, &std::pair<GUITool*, GUIWindow*>::first);
    return open == modDic.end() ? nullptr : open->second;
}

bool ClientGUI::IsWindowOpen(const GUITool& tool) const { return GetWindow(tool) != nullptr; }

std::vector<GUIWindow*> ClientGUI::OpenWindows() const {
    std::vector<GUIWindow*> windows;
    for (const auto& [tool, window] : modDic) windows.push_back(window);
    return windows;
}

GUIWindow* ClientGUI::WindowOfId(int id) const {
    const auto found = idDic.find(id);
    return found == idDic.end() ? nullptr : found->second;
}

}  // namespace Debug
