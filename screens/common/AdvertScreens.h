#pragma once
// The screens the advertising module opens: the house-advert screen (still to come, so its route
// only says so in the log) and the waiting indicator while a house advert is fetched. Installed
// while the menu exists.
namespace UI::AdvertScreens {

void Install();
void Remove();

}  // namespace UI::AdvertScreens
