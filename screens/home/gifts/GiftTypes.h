#pragma once
// Registers the VIP, gift and reward dialogs with the template reader.
namespace UI {

void RegisterGiftTypes();

}  // namespace UI
