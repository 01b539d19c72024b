#include "screens/tips/WaitingDialog.h"

#include "engine/core/Log.h"
#include "screens/home/ModMenu.h"

namespace UI {

void WaitingDialog::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[WaitingDialog] there is no screen stack to wait on");
        return;
    }
    menu->Overlay({PrefabName});
}

}  // namespace UI
