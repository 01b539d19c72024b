/*
 * Draws the fields of an AESTest and runs its two halves through one wrapper that turns exceptions
 * into a log line and false. The test is held through a Ref and fetched anew for each pass and
 * run, with null handled each time.
 */
#include "debug/tools/AESTestTool.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <exception>

#include "debug/console/ClientGUI.h"
#include "debug/gui/GuiControls.h"
#include "debug/tools/ToolTexts.h"
#include "engine/core/Log.h"

namespace Debug {
namespace {

// Takes the half to run as a member pointer, so both share one catch; `what` only names the half
// in the log.
bool Contained(const char* what, AESTest* test, void (AESTest::*run)()) {
    if (test == nullptr) return false;
    try {
        (test->*run)();
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("[AESTest] ") + what + " failed: " + failure.what());
        return false;
    }
}

}  // namespace

AESTestTool::AESTestTool(AESTest& test) : test_(&test), window_("AESTest", 360, 260, true) {}

bool AESTestTool::RunEncry() { return Contained("Encry", test_.Get(), &AESTest::Encry); }
bool AESTestTool::RunDecry() { return Contained("Decry", test_.Get(), &AESTest::Decry); }

void AESTestTool::WinFunc(int) {
    AESTest* test = test_.Get();
    if (test == nullptr) return;
    // Edits the test's own string in place, so Encry pressed later in this pass enciphers what the
    // field holds now.
    ImGui::InputText("toEncry", &test->toEncry);
    if (ImGui::Button("Encry")) RunEncry();
    ImGui::SameLine();
    if (ImGui::Button("Decry")) RunDecry();
    // Passed as an argument to "%s", not as the format, so a percent sign in the text is printed
    // as it is.
    ImGui::TextWrapped("%s", test->toDecry.c_str());
    if (BottomButton(std::string(ToolTexts::CLOSE).c_str())) {
        if (ClientGUI* console = ClientGUI::Ins()) console->CloseWindow(*this);
    }
}

}  // namespace Debug
