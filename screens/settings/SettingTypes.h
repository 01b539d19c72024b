#pragma once

namespace UI {

// The settings dialog and the on/off picture toggle.
void RegisterSettingTypes();

}  // namespace UI
