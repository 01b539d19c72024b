#include "screens/home/MainBoard.h"

#include "client/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "screens/home/ModMenu.h"

namespace UI {

void MainBoard::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        Engine::Log::Error("[MainBoard] there is no launcher to open the home screen on");
        return;
    }
    Engine::Log::Info("[ModMenu] the home screen is not built yet; opening the placeholder \"UI/MainBoard\"");
    menu->Cover({PrefabName});
}

void MainBoard::OnUIShow(const KUI::UIArgs& args) {
    KUI::SingleUiBehaviour<MainBoard>::OnUIShow(args);
    if (message) message->SetText(KPlugin::Localization::LocalizedUtil::T("MainBoard_Coming"));
}

}  // namespace UI
