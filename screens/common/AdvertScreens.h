#pragma once
// The screens the advertising module opens: the house-advert screen and the waiting indicator
// while a house advert is fetched. Installed while the menu exists.
namespace UI::AdvertScreens {

void Install();
void Remove();

}  // namespace UI::AdvertScreens
