#pragma once
// Registers the prop and coin shop's screen types: the shop, its list cell and the coin-video
// dialog.
namespace UI {

void RegisterPropShopTypes();

}  // namespace UI
