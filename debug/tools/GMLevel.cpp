/*
 * Builds the level labels when the window opens and draws them as a grid whose chosen index drives
 * the unlock button. Labels and maximum come from one read of the level module, so they agree
 * until the next opening. Indexes are zero-based, while labels and the button's caption count from
 * one.
 */
#include "debug/tools/GMLevel.h"

#include <imgui.h>

#include "client/Client.h"
#include "client/modules/LevelModule.h"
#include "debug/console/ClientGUI.h"
#include "debug/gui/GuiControls.h"
#include "debug/tools/GMConsole.h"
#include "debug/tools/ToolTexts.h"

namespace Debug {

GMLevel::GMLevel() : window_(std::string(ToolTexts::LEVEL_TOOL), 350, 580, true) {}

void GMLevel::OnWinOpen() {
    const GameClient::Client* client = GameClient::Client::Ins();
    // Without a client or level module the maximum is 0: no labels are made, and index 0 fails
    // CanUnlock because 0 < 0 is false.
    maxLevel = client != nullptr && client->Level != nullptr ? client->Level->MaxLevel : 0;
    mainTaskName.clear();
    for (int n = 1; n <= maxLevel; ++n) {
        mainTaskName.push_back(std::string(ToolTexts::LEVEL_PREFIX) + std::to_string(n) +
                               std::string(ToolTexts::LEVEL_SUFFIX));
    }
}

void GMLevel::OnWinClose() {
    // The chosen index is left alone, so reopening the window keeps the choice.
    mainTaskName.clear();
    maxLevel = 0;
}

// Index 4 gives "解锁至第5关", matching the grid's fifth label.
std::string GMLevel::UnlockLabel() const {
    return std::string(ToolTexts::UNLOCK_PREFIX) + std::to_string(mainTaskIndex + 1) +
           std::string(ToolTexts::LEVEL_SUFFIX);
}

void GMLevel::UnlockSelected() const { GMConsole::UnlockLevel(mainTaskIndex); }

void GMLevel::WinFunc(int) {
    ImGui::BeginGroup();
    ImGui::BeginChild("levels", {300, 480}, true, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    mainTaskIndex = SelectionGrid(mainTaskIndex, mainTaskName, 4, ImGui::GetContentRegionAvail().x);
    // Read before EndChild, because ImGui's scroll getters answer for the current window, which is
    // the child only until then.
    mainTaskScrollPos = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    ImGui::EndChild();
    if (CanUnlock() && ImGui::Button(UnlockLabel().c_str(), {300, 0})) UnlockSelected();
    ImGui::EndGroup();
    if (BottomButton(std::string(ToolTexts::CLOSE).c_str())) {
        if (ClientGUI* console = ClientGUI::Ins()) console->CloseWindow(*this);
    }
}

}  // namespace Debug
