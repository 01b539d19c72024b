/*
 * Offers a console button, while the behaviour is enabled, that flips the grey look of the graphic
 * on its own node. The current look is asked of the graphic at each press and not remembered here,
 * so the two cannot drift apart.
 */
#include "debug/testing/TestUGUIGrey.h"

#include <imgui.h>

#include "debug/console/ClientGUI.h"
#include "ui_framework/effects/UGUIGrey.h"

namespace Debug {

TestUGUIGrey::TestUGUIGrey() : window_("TestUGUIGrey", 160, 60, true) {}

void TestUGUIGrey::Toggle() {
    Engine::Graphic* graphic = GetNode()->GetComponent<Engine::Graphic>();
    UI::UGUIGrey::SetGreyMaterail(graphic, !UI::UGUIGrey::IsGrey(graphic));
}

void TestUGUIGrey::WinFunc(int) {
    if (ImGui::Button("Toggle", {-1, 0})) Toggle();
}

void TestUGUIGrey::OnEnabled() {
    if (ClientGUI* console = ClientGUI::Ins()) console->ShowWindow(*this, false);
}

void TestUGUIGrey::OnDisabled() {
    if (ClientGUI* console = ClientGUI::Ins()) console->CloseWindow(*this);
}

}  // namespace Debug
