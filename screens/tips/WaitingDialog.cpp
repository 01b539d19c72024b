#include "screens/tips/WaitingDialog.h"

#include "client/localization/LocalizedUtil.h"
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

void WaitingDialog::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<WaitingDialog>::OnUIShow(args);
    if (message) message->SetText(KPlugin::Localization::LocalizedUtil::T("WaitingDialog_Wait"));
}

}  // namespace UI
