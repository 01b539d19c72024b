// The console's GUI pass, drawn through the immediate-mode GUI. GUI units are the visible area's
// design units with the origin moved to its top-left corner (OriginPos), so a design point p is at
// p - OriginPos in the GUI and at scale x (p - OriginPos) on the screen.
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debug/console/ClientGUI.h"
#include "debug/gui/ImGuiLayer.h"
#include "engine/core/World.h"

namespace Debug {
namespace {

ImVec2 ToGui(const DesignFit& fit, Engine::Point design) {
    return {design.x - fit.OriginPos.x, design.y - fit.OriginPos.y};
}

bool SameRect(const Engine::FloatRect& a, const Engine::FloatRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void ClientGUI::LateUpdate() {
    if (!inCharge_ || layer_ == nullptr) return;
    if (!ShowGUI) {
        layer_->Clear();
        return;
    }
    AdjustScreen(screen_.x, screen_.y);
    layer_->BeginFrame(Engine::Time().UnscaledDeltaTime(), screen_, fit_.scale);
    DrawGUI();
    layer_->EndFrame();
}

void ClientGUI::DrawGUI() {
    if (BlackAlpha > 0) {
        const Engine::Point size = VisibleSize();
        ImGui::GetBackgroundDrawList()->AddRectFilled(
            {-size.x, -size.y}, {2 * size.x, 2 * size.y},
            ImGui::GetColorU32(ImVec4(0, 0, 0, BlackAlpha)));
    }
    const bool anyModal =
        std::ranges::any_of(modDic, [](const auto& open) { return open.second->IsModel; });
    bool modalShown = false;
    for (const auto& [tool, window] : std::vector(modDic)) {
        if (!IsWindowOpen(*tool)) continue;  // closed by a window drawn before it
        const bool modal = window->IsModel && !modalShown;
        // Under the modal window the others are drawn but take no input.
        DrawWindow(*window, modal, anyModal && !modal);
        modalShown = modalShown || modal;
    }
}

void ClientGUI::DrawWindow(GUIWindow& window, bool modal, bool blocked) {
    ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize;
    if (!window.Dragable) flags |= ImGuiWindowFlags_NoMove;
    if (blocked) flags |= ImGuiWindowFlags_NoInputs;
    if (modal) ImGui::SetNextWindowFocus();

    const auto drawn = drawnRects_.find(&window);
    if (drawn == drawnRects_.end() || !SameRect(drawn->second, window.WinRect)) {
        ImGui::SetNextWindowPos(ToGui(fit_, {window.WinRect.x, window.WinRect.y}));
        ImGui::SetNextWindowSize({window.WinRect.width, window.WinRect.height});
    }
    const int id = window.WinID;
    const std::string label = window.WinTitle + "##" + std::to_string(id);
    if (ImGui::Begin(label.c_str(), nullptr, flags)) {
        if (GUIWindow* content = WindowOfId(id); content != nullptr && content->WinFunc)
            content->WinFunc(id);
    }
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    if (window.WinID < 0) return;  // its content closed it
    window.WinRect = {position.x + fit_.OriginPos.x, position.y + fit_.OriginPos.y, size.x, size.y};
    drawnRects_[&window] = window.WinRect;
}

}  // namespace Debug
