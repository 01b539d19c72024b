/*
 * Builds two layout controls from plain ImGui buttons, using the current window's style and size.
 */
#include "debug/gui/GuiControls.h"

#include <imgui.h>

#include <algorithm>

namespace Debug {

int SelectionGrid(int selected, const std::vector<std::string>& labels, int columns, float width) {
    const ImGuiStyle& style = ImGui::GetStyle();
    // The gaps come off first: width 310, 3 columns and spacing 5 give cells of 100.
    const float cell = (width - style.ItemSpacing.x * static_cast<float>(columns - 1)) /
                       static_cast<float>(std::max(columns, 1));
    int chosen = selected;
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (i % columns != 0) ImGui::SameLine();
        // Compares with the incoming selection, so the colour push and pop stay paired even when
        // this button is clicked.
        const bool on = i == selected;
        if (on) ImGui::PushStyleColor(ImGuiCol_Button, style.Colors[ImGuiCol_ButtonActive]);
        // The index as id keeps buttons with equal labels apart.
        ImGui::PushID(i);
        if (ImGui::Button(labels[static_cast<std::size_t>(i)].c_str(), {cell, 0})) chosen = i;
        ImGui::PopID();
        if (on) ImGui::PopStyleColor();
    }
    return chosen;
}

bool BottomButton(const char* label, float height) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float bottom = ImGui::GetWindowHeight() - style.WindowPadding.y - height;
    // Content already past this point pushes the button down instead of being overlapped.
    if (ImGui::GetCursorPosY() < bottom) ImGui::SetCursorPosY(bottom);
    return ImGui::Button(label, {-1, height});
}

}  // namespace Debug
