#pragma once

namespace UI {

// The dialogs around a level and their reward effects, for templates to name; once.
void RegisterLevelDialogTypes();

}  // namespace UI
