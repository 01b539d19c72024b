/*
 * Gathers the registration of the settings screen types behind a single call.
 */
#include "screens/settings/SettingTypes.h"

#include "screens/settings/SettingDialog.h"
#include "screens/settings/SettingToggle.h"

namespace UI {

void RegisterSettingTypes() {
    SettingDialog::Register();
    SettingToggle::Register();
}

}  // namespace UI
