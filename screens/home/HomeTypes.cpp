/*
 * Fills the type registry with the home screens' components. ModMenu, ModTip and NativeBackPress
 * are described here, while the other types bring a Register of their own that is called in turn.
 */
#include "screens/home/HomeTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "platform/NativeBackPress.h"
#include "screens/home/MainBoard.h"
#include "screens/home/MenuBackBtn.h"
#include "screens/home/ModMenu.h"
#include "screens/home/sign/DailySignDialog.h"
#include "screens/home/wheel/LuckyTurnDialog.h"
#include "screens/home/wheel/LuckyTurnUpgradeDialog.h"
#include "ui_framework/fit/ScreenFit.h"

namespace UI {

void RegisterHomeTypes() {
    // ModMenu stands for the whole set: once it is registered, a further call returns at once.
    // Registering it elsewhere beforehand would therefore skip all the types below.
    if (Engine::TypeRegistry::Find(typeid(ModMenu))) return;
    ScreenFit::Register();
    Engine::TypeRegistry::Register<ModMenu>("ModMenu")
        .Field("goLoading", &ModMenu::goLoading)
        .Field("snow", &ModMenu::snow)
        .Field<bool>("FitToGameArea", &ModMenu::FitToGameArea);
    Engine::TypeRegistry::Register<ModTip>("ModTip").Field<bool>("FitToGameArea",
                                                                 &ModTip::FitToGameArea);
    Engine::TypeRegistry::Register<GameClient::NativeBackPress>("NativeBackPress");
    MenuBackBtn::Register();
    MainBoard::Register();
    LuckyTurnDialog::Register();
    LuckyTurnUpgradeDialog::Register();
    DailySignDialog::Register();
}

}  // namespace UI
