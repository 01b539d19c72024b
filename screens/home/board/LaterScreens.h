#pragma once
// The home screen's routes to screens the game does not have yet (the shops, the wheel, the
// sign-in, the VIP and gift dialogs, the account screen). A tap on one says so in the log and
// does nothing else, so the route is easy to find when the screen arrives.
#include <string_view>

namespace UI::LaterScreens {

void Open(std::string_view screen);

}  // namespace UI::LaterScreens
