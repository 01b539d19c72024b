#include "ui_framework/testbeds/UIStackTest.h"

#include "ui_framework/stack/UIMod.h"

namespace KUI {

DebugButtons UIStackTest::Buttons() {
    _a += 10;
    return {
        {"主界面",
         [this] {
             MainBoardGroup =
                 Cover({UIMod::GetPrefab(TopPanel), UIMod::GetPrefab(MainBoard)}, false,
                       {std::string("this is args"), 12, 45.0, static_cast<Engine::Object*>(this)});
         }},
        // What the test dialog's own Show does: its backdrop and itself, with a score, a name and
        // an object.
        {"叠加对话框并传参",
         [this] {
             Overlay({UIMod::GetPrefab(Black), UIMod::GetPrefab(Dialog)},
                     {123, std::string("args"), GetNode()});
         }},
        {"覆盖新界面",
         [this] {
             Cover({UIMod::GetPrefab(TopPanel), UIMod::GetPrefab(OtherBoard)});
         }},
        {"回到上一层界面", [this] { Back(true); }},
        {"回到主界面", [this] { BackTo(MainBoardGroup, true); }},
    };
}

}  // namespace KUI
