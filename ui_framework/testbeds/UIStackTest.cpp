#include "ui_framework/testbeds/UIStackTest.h"

#include "ui_framework/stack/UIMod.h"

namespace KUI {

DebugButtons UIStackTest::Buttons() {
    _a += 10;
    return {
        {std::string(BUTTON_LABELS[0]),
         [this] {
             MainBoardGroup =
                 Cover({UIMod::GetPrefab(TopPanel), UIMod::GetPrefab(MainBoard)}, false,
                       {std::string("this is args"), 12, 45.0, static_cast<Engine::Object*>(this)});
         }},
        {std::string(BUTTON_LABELS[1]), [this] { OverlayDialog(123, "args", GetNode()); }},
        {std::string(BUTTON_LABELS[2]),
         [this] {
             Cover({UIMod::GetPrefab(TopPanel), UIMod::GetPrefab(OtherBoard)});
         }},
        {std::string(BUTTON_LABELS[3]), [this] { Back(true); }},
        {std::string(BUTTON_LABELS[4]), [this] { BackTo(MainBoardGroup, true); }},
    };
}

void UIStackTest::OverlayDialog(int score, const std::string& playerName, Engine::Node* go) {
    Overlay({UIMod::GetPrefab(Black), UIMod::GetPrefab(Dialog)}, {score, playerName, go});
}

}  // namespace KUI
